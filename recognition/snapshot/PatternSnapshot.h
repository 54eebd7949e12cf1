// recognition/snapshot/PatternSnapshot.h - the pattern snapshot an operation takes from the kernel's pattern object.
//
// Every recognition operation of the kernel (the drives, the activation, the
// recognition and claims commands) starts from a copy of the 22 patterns the
// engine reads, taken through the MPattern object's interface at that moment:
//
//   EdePatternSet set;
//   LoadPatternsFromMPattern(k, set);
#pragma once

#include "kernel/api/KernelApi.h"
#include "recognition/patterns/EdePatternSet.h"

/// Reads the 22 properties of the kernel's MPattern object named like the
/// fields of EdePatternSet, in field order, into a fresh record and assigns
/// it to `out` whole. A property never stored reads as "". Later changes of
/// the object do not reach `out`. Throws std::bad_alloc when the object
/// cannot copy a text; `out` is then unchanged.
void LoadPatternsFromMPattern(KernelApi& k, EdePatternSet& out);
