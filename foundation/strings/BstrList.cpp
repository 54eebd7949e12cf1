/*
 * Keeps an ordered list of strings that can be filled by splitting a text, searched, joined again
 * and compared for a shared beginning or end. Access by index goes through one range check that
 * throws before the vector is touched. Searches compare UTF-16 units exactly, so case matters.
 */
#include "foundation/strings/BstrList.h"

#include <algorithm>
#include <stdexcept>

BstrList::BstrList(std::u16string_view text, std::u16string_view separator) {
  Split(text, separator);
}

// Appends to the items already there and does not clear them. With separator ",", the text "a,,b,"
// gives "a", "" and "b": the inner gap is kept, while the empty rest after the last separator is
// dropped.
void BstrList::Split(std::u16string_view text, std::u16string_view separator) {
  if (text.empty()) return;
  // An empty separator would be found at position 0 forever without shortening `rest`, so the
  // whole text becomes one item.
  if (separator.empty()) {
    items_.emplace_back(text);
    return;
  }
  std::u16string_view rest = text;
  for (auto p = rest.find(separator); p != std::u16string_view::npos; p = rest.find(separator)) {
    items_.emplace_back(rest.substr(0, p));
    rest.remove_prefix(p + separator.size());
  }
  if (!rest.empty()) items_.emplace_back(rest);
}

void BstrList::Add(std::u16string_view text) { items_.emplace_back(text); }

void BstrList::Clear() { items_.clear(); }

void BstrList::RemoveAt(std::int64_t index) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

std::u16string BstrList::GetAt(std::int64_t index) const { return items_[CheckedIndex(index)]; }

// The reference points into the vector: adding or removing items can invalidate it.
std::u16string& BstrList::ItemAt(std::int64_t index) { return items_[CheckedIndex(index)]; }

const std::u16string& BstrList::ItemAt(std::int64_t index) const { return items_[CheckedIndex(index)]; }

void BstrList::SetAt(std::int64_t index, std::u16string_view text) {
  items_[CheckedIndex(index)].assign(text);
}

std::int64_t BstrList::Count() const { return static_cast<std::int64_t>(items_.size()); }

std::int64_t BstrList::IndexOf(std::u16string_view text) const {
  const auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<std::int64_t>(it - items_.begin());
}

bool BstrList::Contains(std::u16string_view text) const { return IndexOf(text) >= 0; }

// An empty `text` is found in every item, so the result is then true unless the list is empty.
bool BstrList::AnyContains(std::u16string_view text) const {
  return std::any_of(items_.begin(), items_.end(), [&](const std::u16string& item) {
    return item.find(text) != std::u16string::npos;
  });
}

std::u16string BstrList::Join(std::u16string_view separator) const {
  std::u16string result;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i != 0) result.append(separator);
    result.append(items_[i]);
  }
  return result;
}

std::u16string BstrList::CommonPrefix() const {
  // A single item has nothing to share with, so it gives "" and not itself.
  if (items_.size() < 2) return {};
  const std::u16string& first = items_.front();
  std::size_t common = first.size();
  for (const std::u16string& item : items_) {
    // `common` can only shrink, and the search also stops at the end of a shorter item. For
    // "abcd", "abx" and "abcy" it goes 4, 2, 2, giving "ab".
    const auto mismatch = std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common),
                                        item.begin(), item.end());
    common = static_cast<std::size_t>(mismatch.first - first.begin());
  }
  return first.substr(0, common);
}

std::u16string BstrList::CommonSuffix() const {
  if (items_.size() < 2) return {};
  const std::u16string& first = items_.front();
  std::size_t common = first.size();
  for (const std::u16string& item : items_) {
    // The same narrowing from the back: "x1.txt" and "y1.txt" agree on 5 units, and the last 5 of
    // the first item are returned.
    const auto mismatch = std::mismatch(first.rbegin(), first.rbegin() + static_cast<std::ptrdiff_t>(common),
                                        item.rbegin(), item.rend());
    common = static_cast<std::size_t>(mismatch.first - first.rbegin());
  }
  return first.substr(first.size() - common);
}

std::size_t BstrList::CheckedIndex(std::int64_t index) const {
  // Tested while still signed, since -1 cast to size_t would become a huge index.
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("BstrList index " + std::to_string(index) + " outside 0.." +
                            std::to_string(Count() - 1));
  }
  return static_cast<std::size_t>(index);
}
