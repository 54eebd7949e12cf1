#include "recognition/patterns/EdePatternSet.h"

void EdePatternSet::Init() { *this = EdePatternSet(); }

std::u16string EdePatternSet::GetField(std::size_t index) const {
  switch (index) {
#define VN_EDE_FIELD_GET(name, i) \
  case i:                         \
    return name##_;
    VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_GET)
#undef VN_EDE_FIELD_GET
    default:
      return {};
  }
}

bool EdePatternSet::SetField(std::size_t index, std::u16string text) {
  switch (index) {
#define VN_EDE_FIELD_SET(name, i) \
  case i:                         \
    name##_ = std::move(text);    \
    engine_.reset();              \
    return true;
    VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_SET)
#undef VN_EDE_FIELD_SET
    default:
      return false;
  }
}

bool EdePatternSet::operator==(const EdePatternSet& other) const {
#define VN_EDE_FIELD_EQUAL(name, i) \
  if (name##_ != other.name##_) return false;
  VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_EQUAL)
#undef VN_EDE_FIELD_EQUAL
  return true;
}

const char* EdePatternSet::FieldName(std::size_t index) {
  switch (index) {
#define VN_EDE_FIELD_NAME(name, i) \
  case i:                          \
    return #name;
    VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_NAME)
#undef VN_EDE_FIELD_NAME
    default:
      return "";
  }
}
