// normaldrive/drives/DrivePatternSet.h - the engine's pattern snapshot, read through the MPattern object's interface.
#pragma once

#include "comserver/api/VarnokeInterfaces.h"
#include "recognition/patterns/EdePatternSet.h"

/// The 22 fields of EdePatternSet, each read from the property of the same
/// name of `patterns` at this call. A property never stored gives "". Later
/// changes of the object do not reach the returned copy. Throws
/// std::bad_alloc only.
[[nodiscard]] EdePatternSet LoadDrivePatternSet(IMPattern& patterns);
