// normaldrive/drives/DrivePatternSet.cpp
#include "normaldrive/drives/DrivePatternSet.h"

#include "normaldrive/search/MPatternText.h"

EdePatternSet LoadDrivePatternSet(IMPattern& patterns) {
  EdePatternSet set;
// Getter and setter are built from one field name, so a field added to the list needs both get_
// and Set members.
#define VN_LOAD_FIELD(name, index) set.Set##name(MPatternText(patterns, &IMPattern::get_##name));
  VN_EDE_PATTERN_FIELDS(VN_LOAD_FIELD)
#undef VN_LOAD_FIELD
  return set;
}
