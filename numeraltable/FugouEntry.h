// numeraltable/FugouEntry.h - one element name + numeral combination of the numeral table.
//
// A plain value. The numeral-table builder keeps its entries in the order in
// which detection met them; an entry's index in that list is its identity
// (the lines refer to entries by index), so entries are only ever appended,
// and a changed entry is written back at its index.
#pragma once

#include <cstdint>
#include <string>

struct FugouEntry {
  /// The element name as the report prints it (with a removed bracket text,
  /// or "（‥）" for one too wide to print; "" for a numeral-only entry).
  std::u16string Element;
  /// The numeral as written: one numeral or a group such as "１０，１２".
  std::u16string Fugou;
  /// The third part of the element-name engine's result (the numeral's
  /// leading group); kept with the entry, read by no step of the table.
  std::u16string Rest;
  /// The wording as recognised: element name + removed bracket text +
  /// numeral ("" for a numeral-only entry).
  std::u16string Expression;
  /// Index (from 0, UTF-16 code units) of the element name's first character
  /// in the detection text, which has 200 filler characters in front of the
  /// input text: the index in the input text is Position - 200. 0 for a
  /// numeral-only entry.
  std::int64_t Position = 0;
  /// Left context printed in front of the element name on the report line.
  std::u16string EFLeft;
  /// Right context printed after the numeral on the report line.
  std::u16string EFRight;
  /// Switched off: every later step and every output skips the entry.
  bool Disabled = false;
  /// Numeral-variant group: 0 none, 1..n the group.
  std::int64_t VariantGroup = 0;
  /// Fugou is exactly one single numeral.
  bool IsSingle = false;
  /// Number of code units at the end of EFLeft that form a demonstrative to
  /// be marked (0 none).
  std::int64_t ShijigoCheckHighLightLen = 0;

  bool operator==(const FugouEntry&) const = default;
};
