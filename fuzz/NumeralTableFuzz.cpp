// fuzz/NumeralTableFuzz.cpp - pair detection and line order of the numeral table.
//
// Fields: 0 the document text, 1 choices (first byte, bit 0: bracket
// skipping). Detects the pairs with the built-in patterns, sorts the lines,
// and checks what the engine promises: every entry has a numeral and an
// expression and a position inside the padded text, every line's entries
// exist and stand in it once, the lines' numerals are distinct, and the sort
// keeps the lines and puts their keys in order.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/FuzzInput.h"
#include "numeraltable/FugouTableBuilder.h"
#include "platform/os/TickCount.h"
#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/MPattern.h"

namespace {

EdePatternSet PreparedPatterns() {
  CMPattern pattern;
  // The guard words the numeral table adds for its runs.
  ApplyEdePrm(pattern, u"", u"|(?:参照)?(?:符号|数字|記号|番号)", u"", u"", u"");
  pattern.PatternInit();
  EdePatternSet set;
  LoadPatternsFromMPattern(pattern, set);
  return set;
}

std::multiset<std::u16string> Numerals(const FugouLineList& lines) {
  std::multiset<std::u16string> out;
  for (std::int64_t i = 0; i < lines.Count(); ++i) out.insert(lines.ItemAt(i).Fugou);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const EdePatternSet patterns = [] {
    platform::SetTickCount(0);  // the pauses between passes cost nothing
    return PreparedPatterns();
  }();
  const fuzzing::FuzzInput in(data, size);
  const std::u16string text = in.Text(0);

  FugouTableBuilder builder;
  builder.Patterns = patterns;
  builder.SetKakkoDel((in.Byte(1) & 1) != 0);
  builder.DetectPairs(text);

  const std::int64_t padded = static_cast<std::int64_t>(text.size()) + 2 * FugouTableBuilder::kPadding;
  const std::vector<FugouEntry> entries = builder.GetEntries();
  for (const FugouEntry& e : entries) {
    fuzzing::Check(!e.Fugou.empty() && !e.Expression.empty(), "an entry has a numeral and an expression");
    fuzzing::Check(e.Position >= 0 && e.Position < padded, "an entry's position lies in the padded text");
    fuzzing::Check(!e.Disabled, "detection switches no entry off");
  }
  const FugouLineList before = builder.GetLines();
  const std::multiset<std::u16string> numerals = Numerals(before);
  fuzzing::Check(std::set<std::u16string>(numerals.begin(), numerals.end()).size() == numerals.size(),
                 "two lines never share a numeral");
  for (std::int64_t i = 0; i < before.Count(); ++i) {
    const FugouLine& line = before.ItemAt(i);
    const std::set<std::int64_t> unique(line.EntryIndexes.begin(), line.EntryIndexes.end());
    fuzzing::Check(!line.EntryIndexes.empty() && unique.size() == line.EntryIndexes.size(),
                   "a line holds its entries once each");
    for (std::int64_t index : line.EntryIndexes) {
      fuzzing::Check(index >= 0 && index < static_cast<std::int64_t>(entries.size()),
                     "a line refers to existing entries");
    }
    fuzzing::Check(before.Find(line.Fugou) == i, "a line is found by its numeral");
  }

  builder.BuildSortKeys();
  builder.QuickSort(0, before.Count() - 1);
  const FugouLineList after = builder.GetLines();
  fuzzing::Check(Numerals(after) == numerals, "the sort keeps every line");
  for (std::int64_t i = 1; i < after.Count(); ++i) {
    fuzzing::Check(!(after.ItemAt(i).SortKey < after.ItemAt(i - 1).SortKey), "sorted lines are in key order");
  }
  fuzzing::Check(builder.GetEntries() == entries, "the sort leaves the entries alone");
  return 0;
}
