#include "recognition/snapshot/PatternSnapshot.h"

#include <utility>

#include "kernel/frame/MPatternText.h"

void LoadPatternsFromMPattern(KernelApi& k, EdePatternSet& out) {
  IMPattern& patterns = k.MPatternObject();
  EdePatternSet set;
  // Each field has its own getter on the interface, so the field list itself
  // drives the copy (an index loop would need the same list as a table).
#define VN_READ_FIELD(name, index) set.Set##name(MPatternText(patterns, &IMPattern::get_##name));
  VN_EDE_PATTERN_FIELDS(VN_READ_FIELD)
#undef VN_READ_FIELD
  out = std::move(set);
}
