// numeraltable/FugouLine.h - one line of the numeral table: one single numeral and its entries.
//
// A plain value. The lines of a table have distinct numerals (compared code
// unit by code unit); a line refers to the entries that carry its numeral by
// their indexes in the builder's entry list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FugouLine {
  /// The single numeral as the entries write it: the line's key.
  std::u16string Fugou;
  /// Indexes into the entry list of the entries carrying this numeral, in
  /// the order they were filed; each index at most once.
  std::vector<std::int64_t> EntryIndexes;
  /// Key of the final sort.
  std::u16string SortKey;
  /// Representative element text (the XML and HTML outputs only).
  std::u16string Representative;
  /// The enabled entries of the line carry more than one element name.
  bool ElementMismatch = false;
  /// Four-digit paragraph ordinal of the first appearance (XML and HTML only).
  std::u16string FirstAppearance;

  bool operator==(const FugouLine&) const = default;
};
