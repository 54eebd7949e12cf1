/*
 * Keeps signed 64-bit integers in a vector, in the order pushed. At and SetAt pass through
 * CheckedIndex before they touch the vector, while Contains, Max and Min scan it anew on each
 * call.
 */
#include "foundation/strings/Int64List.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/strings/Numbers.h"

void Int64List::Push(std::int64_t value) { values_.push_back(value); }

void Int64List::Clear() { values_.clear(); }

std::int64_t Int64List::At(std::int64_t index) const { return values_[CheckedIndex(index)]; }

void Int64List::SetAt(std::int64_t index, std::int64_t value) { values_[CheckedIndex(index)] = value; }

std::int64_t Int64List::Count() const { return static_cast<std::int64_t>(values_.size()); }

bool Int64List::Contains(std::int64_t value) const {
  return std::find(values_.begin(), values_.end(), value) != values_.end();
}

std::int64_t Int64List::Max() const {
  // Emptiness is tested first because max_element returns end() for an empty range, which must not
  // be dereferenced.
  return values_.empty() ? -1 : *std::max_element(values_.begin(), values_.end());
}

std::int64_t Int64List::Min() const {
  return values_.empty() ? -1 : *std::min_element(values_.begin(), values_.end());
}

std::u16string Int64List::Join() const {
  std::u16string result;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (i != 0) result.push_back(u',');
    result.append(IntToStr(values_[i]));
  }
  return result;
}

std::size_t Int64List::CheckedIndex(std::int64_t index) const {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("Int64List index " + std::to_string(index) + " outside 0.." +
                            std::to_string(Count() - 1));
  }
  return static_cast<std::size_t>(index);
}
