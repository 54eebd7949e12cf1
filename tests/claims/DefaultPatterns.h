// tests/claims/DefaultPatterns.h - the built-in pattern set, as an operation copies it.
#pragma once

#include "recognition/patterns/EdePatternSet.h"
#include "recognition/patterns/MPattern.h"

namespace claims_testing {

// The 22 recognition patterns of a freshly composed pattern object.
inline EdePatternSet DefaultPatterns() {
  CMPattern object;
  object.PatternInit();
  EdePatternSet set;
#define VN_COPY_FIELD(name, index) set.Set##name(object.get_##name());
  VN_EDE_PATTERN_FIELDS(VN_COPY_FIELD)
#undef VN_COPY_FIELD
  return set;
}

}  // namespace claims_testing
