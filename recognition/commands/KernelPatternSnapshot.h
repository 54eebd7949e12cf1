// recognition/commands/KernelPatternSnapshot.h - the pattern snapshot a command takes from the kernel's pattern object.
#pragma once

#include "comserver/api/KernelApi.h"
#include "recognition/patterns/EdePatternSet.h"

/// Reads the 22 properties of the kernel's MPattern object named like the
/// fields of EdePatternSet, in field order, into a fresh record and assigns
/// it to `out` whole. A property never stored reads as "". Throws
/// std::bad_alloc when the object cannot copy a text; `out` is then unchanged.
void LoadPatternsFromMPattern(KernelApi& k, EdePatternSet& out);
