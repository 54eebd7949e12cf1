// tests/recognition/ede/DefaultEdePatterns.h - the engine's pattern set as the Word side prepares it.
#pragma once

#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/EdePatternSet.h"
#include "recognition/patterns/MPattern.h"

namespace ede_test {

/// Built-in patterns, the EDE parameters at their defaults (no settings
/// file), then composition: the set every drive works with out of the box.
inline const EdePatternSet& DefaultPatterns() {
  static const EdePatternSet set = [] {
    CMPattern pattern;
    ApplyEdePrm(pattern, u"", u"", u"", u"", u"");
    pattern.PatternInit();
    EdePatternSet s;
    LoadPatternsFromMPattern(pattern, s);
    return s;
  }();
  return set;
}

}  // namespace ede_test
