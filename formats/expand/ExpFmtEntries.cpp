/*
 * Keeps an editable list of formats in which a refused operation returns false and leaves the
 * entries as they were.
 */
#include "formats/expand/ExpFmtEntries.h"

#include <algorithm>
#include <utility>

#include "foundation/strings/Numbers.h"

// Only the upper end is capped: 200 becomes the limit, while 0 or less makes a list that is full
// from the start.
ExpFmtEntries::ExpFmtEntries(std::int64_t max) : max_(std::min(max, kMaxFormatEntries)) {}

FormatEntry ExpFmtEntries::At(std::int64_t row) const {
  return IsEntry(row) ? entries_[static_cast<std::size_t>(row)] : FormatEntry{};
}

bool ExpFmtEntries::Add(FormatEntry entry) {
  if (Full()) return false;
  entries_.push_back(std::move(entry));
  return true;
}

bool ExpFmtEntries::Replace(std::int64_t row, FormatEntry entry) {
  if (!IsEntry(row)) return false;
  entries_[static_cast<std::size_t>(row)] = std::move(entry);
  return true;
}

bool ExpFmtEntries::Delete(std::int64_t row) {
  if (!IsEntry(row)) return false;
  entries_.erase(entries_.begin() + row);
  return true;
}

bool ExpFmtEntries::Move(std::int64_t row, int delta) {
  // Both rows must exist, so the first entry cannot move up nor the last one down.
  if ((delta != -1 && delta != 1) || !IsEntry(row) || !IsEntry(row + delta)) return false;
  std::swap(entries_[static_cast<std::size_t>(row)], entries_[static_cast<std::size_t>(row + delta)]);
  return true;
}

bool ExpFmtEntries::Duplicate(std::int64_t row) {
  if (!IsEntry(row) || Full()) return false;
  const FormatEntry copy = entries_[static_cast<std::size_t>(row)];
  entries_.insert(entries_.begin() + row + 1, copy);
  return true;
}

std::u16string ExpFmtEntries::ProposeNewName() const {
  // Ends because the list is finite. With #1 and #3 taken it returns #2, filling the gap.
  for (std::int64_t n = 1;; ++n) {
    std::u16string name = u"新規フォーマット #" + IntToStr(n);
    if (std::none_of(entries_.begin(), entries_.end(),
                     [&](const FormatEntry& e) { return e.Name == name; }))
      return name;
  }
}
