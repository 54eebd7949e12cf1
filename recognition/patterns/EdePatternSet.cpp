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
    return true;
    VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_SET)
#undef VN_EDE_FIELD_SET
    default:
      return false;
  }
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
