// tests/support/DefaultPatterns.h - the pattern set as the Word side prepares it, for tests and benches.
//
// The Word side prepares its pattern object once per session: the built-in
// patterns, the user's EDE words spliced in (their defaults when the settings
// file has none), then composition. Tests of the engine work on the 22
// patterns of such an object; tests of the kernel store them into the
// kernel's pattern object.
//
//   EdeDetect(testing_patterns::DefaultPatterns(), result, text, 1, u"", false);
//   testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
#pragma once

#include <string>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Bstr.h"
#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/EdePatternSet.h"
#include "recognition/patterns/MPattern.h"

namespace testing_patterns {

/// Prepares `pattern`, which holds the built-in patterns, as the Word side
/// does: the EDE parameters of `dotFolder`'s settings file (the defaults when
/// it has none) spliced in, then PatternInit.
inline void PrepareAsWordSide(CMPattern& pattern, const std::u16string& dotFolder) {
  ApplyEdePrm(pattern, dotFolder, u"", u"", u"", u"");
  pattern.PatternInit();
}

/// The 22 patterns of a fresh pattern object prepared with the default EDE
/// parameters: what every operation works with out of the box. Built once.
inline const EdePatternSet& DefaultPatterns() {
  static const EdePatternSet set = [] {
    CMPattern pattern;
    PrepareAsWordSide(pattern, u"");
    EdePatternSet s;
    LoadPatternsFromMPattern(pattern, s);
    return s;
  }();
  return set;
}

/// Stores every property of a fresh pattern object prepared with the EDE
/// parameters of `dotFolder` into `target` (the kernel's pattern object).
inline void StorePreparedPatterns(IMPattern& target, const std::u16string& dotFolder) {
  CMPattern pattern;
  PrepareAsWordSide(pattern, dotFolder);
#define VN_STORE_PROPERTY(name, id)         \
  {                                         \
    platform::Bstr b(pattern.get_##name()); \
    target.put_##name(b.Get());             \
  }
  VN_MPATTERN_PROPERTIES(VN_STORE_PROPERTY)
#undef VN_STORE_PROPERTY
}

}  // namespace testing_patterns
