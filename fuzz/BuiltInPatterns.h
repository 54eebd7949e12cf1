// fuzz/BuiltInPatterns.h - the 22 patterns of a pattern object with its built-in texts, for the fuzz targets.
#pragma once

#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/EdePatternSet.h"
#include "recognition/patterns/MPattern.h"

namespace fuzzing {

/// The built-in patterns composed by PatternInit (no settings file), built once.
inline const EdePatternSet& BuiltInPatterns() {
  static const EdePatternSet set = [] {
    CMPattern pattern;
    pattern.PatternInit();
    EdePatternSet s;
    LoadPatternsFromMPattern(pattern, s);
    return s;
  }();
  return set;
}

}  // namespace fuzzing
