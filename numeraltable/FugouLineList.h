// numeraltable/FugouLineList.h - the lines of a numeral table, found by their numeral.
//
// An ordered list of FugouLine records with bounds-checked access: GetAt
// hands out a copy, SetAt writes a record back in place, Swap exchanges two
// whole records (the sort). Every index is 0-based; an index outside
// 0..Count()-1 throws std::out_of_range and changes nothing.
//
//   FugouLineList lines;
//   lines.AddEntry(u"１０", 0);  // a new line １０ holding entry 0
//   lines.AddEntry(u"１２", 0);
//   lines.AddEntry(u"１０", 3);  // line １０ now holds 0 and 3
//   lines.Find(u"１２") == 1;  lines.Find(u"９") == -1;
//
// Cost: Find and AddEntry are one hash lookup (on average), not a scan of
// the lines. The lookup is rebuilt, once, by the first Find after a Swap or
// after a SetAt that changed a numeral; Add, AddEntry and Clear keep it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "numeraltable/FugouLine.h"

class FugouLineList {
 public:
  /// Number of lines.
  [[nodiscard]] std::int64_t Count() const { return static_cast<std::int64_t>(lines_.size()); }
  /// A copy of line i.
  [[nodiscard]] FugouLine GetAt(std::int64_t i) const;
  /// Line i itself, for reading; valid until the list next changes.
  [[nodiscard]] const FugouLine& ItemAt(std::int64_t i) const;
  /// Writes `line` over line i.
  void SetAt(std::int64_t i, FugouLine line);
  /// Appends a copy of `line`; returns its index.
  std::int64_t Add(FugouLine line);
  /// Exchanges the whole records i and j.
  void Swap(std::int64_t i, std::int64_t j);
  /// Removes every line.
  void Clear();

  /// Index of the first line whose Fugou equals `numeral` (same code units;
  /// "" equals ""), or -1.
  [[nodiscard]] std::int64_t Find(const std::u16string& numeral) const;

  /// Files entry `index` under the line of `numeral`: appended to that line's
  /// EntryIndexes, or a new line {numeral, [index]} is appended when no line
  /// has the numeral. The caller files an entry once per numeral.
  void AddEntry(const std::u16string& numeral, std::int64_t index);

  /// A copy of all lines in order.
  [[nodiscard]] std::vector<FugouLine> ToVector() const { return lines_; }

  bool operator==(const FugouLineList& other) const { return lines_ == other.lines_; }

 private:
  std::size_t Checked(std::int64_t i) const;
  void NoteAdded(std::size_t at);

  std::vector<FugouLine> lines_;
  // Numeral -> index of its first line. Stale after a Swap or a changed
  // numeral; Find rebuilds it then.
  mutable std::unordered_map<std::u16string, std::int64_t> first_;
  mutable bool stale_ = false;
};
