// formats/expand/ExpFmtEntries.h - a list of formats while the user edits it in a manager.
//
// The managers (ExpFmtManage.h, formats/quote/FmtManage.h) keep their lists
// here until the user confirms;
// rows count from 0 and every operation checks its own row and the room
// left, so a button that a dialog failed to grey out cannot write past the
// last entry or swap an entry with an empty place:
//
//   ExpFmtEntries list(99);
//   list.Add({u"【請求項<n>】\r", u"", u"請求項"});
//   list.Duplicate(0);                 // rows 0 and 1 are the same format
//   list.Move(1, -1);                  // false: nothing changes
//   list.ProposeNewName() == u"新規フォーマット #1"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/FormatStore.h"

class ExpFmtEntries {
 public:
  /// An empty list that holds at most `max` entries (capped at 99).
  explicit ExpFmtEntries(std::int64_t max = kMaxFormatEntries);

  [[nodiscard]] std::int64_t Max() const { return max_; }
  [[nodiscard]] std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  [[nodiscard]] bool Full() const { return Count() >= max_; }
  /// True when `row` names an entry (0 to Count() - 1).
  [[nodiscard]] bool IsEntry(std::int64_t row) const { return row >= 0 && row < Count(); }
  /// The entry at `row`; the empty entry for a row that names none.
  [[nodiscard]] FormatEntry At(std::int64_t row) const;
  [[nodiscard]] const std::vector<FormatEntry>& Entries() const { return entries_; }

  /// Appends `entry`; false when the list is full.
  bool Add(FormatEntry entry);
  /// Replaces the entry at `row`; false when `row` names no entry.
  bool Replace(std::int64_t row, FormatEntry entry);
  /// Removes the entry at `row`; the later ones move up. False when none.
  bool Delete(std::int64_t row);
  /// Swaps the entry at `row` with its neighbour `delta` (-1 or +1) rows
  /// away; false, changing nothing, when either row names no entry.
  bool Move(std::int64_t row, int delta);
  /// Puts a copy of the entry at `row` right after it; false when `row`
  /// names no entry or the list is full.
  bool Duplicate(std::int64_t row);

  /// "新規フォーマット #" + the smallest N from 1 that no Name equals
  /// (whole text, case-sensitive).
  [[nodiscard]] std::u16string ProposeNewName() const;

 private:
  std::int64_t max_;
  std::vector<FormatEntry> entries_;
};
