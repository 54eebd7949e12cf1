// fuzz/NumeralTableFuzz.cpp - pair detection, line order and the whole build of the numeral table.
//
// Fields: 0 the document text, 1 choices (first byte, bit 0: bracket
// skipping; bit 1: the numeral-variant check; bit 2: the demonstrative
// check; bit 3: numeral-only lines, whose question no window answers here).
// Detects the pairs with the built-in patterns, sorts the lines, and checks
// what the engine promises: every entry has a numeral and an expression and
// a position inside the padded text, every line's entries exist and stand in
// it once, the lines' numerals are distinct, and the sort keeps the lines and
// puts their keys in order. Then builds the table of the same text and checks
// the marks: a switched-off entry lies inside a later one, variant groups are
// numbered 1..count and each holds two enabled entries of one name, a marked
// demonstrative fits in its context, mismatched lines have several entries;
// and the values of the saved files: representative elements come out the
// same twice, first appearances are four digits or more.
#include <cstddef>
#include <cstdint>
#include <map>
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

std::int64_t End(const FugouEntry& e) {
  return e.Position + static_cast<std::int64_t>(e.Element.size() + e.Fugou.size());
}

void CheckBuild(const EdePatternSet& patterns, const std::u16string& text, std::uint8_t choices,
                const std::vector<FugouEntry>& detected) {
  FugouTableBuilder builder;
  builder.Patterns = patterns;
  builder.SetKakkoDel((choices & 1) != 0);
  builder.SetDisUniteCheckFugou((choices & 2) != 0);
  builder.SetShijigoCheck((choices & 4) != 0);
  builder.SetBlankFugouOut((choices & 8) != 0);
  builder.Build(text);
  const std::vector<FugouEntry> entries = builder.GetEntries();
  fuzzing::Check(entries.size() == detected.size(), "without an answer the build adds no entry");
  fuzzing::Check(builder.GetResultCount() == 0, "without an answer no numeral-only line is counted");

  std::map<std::int64_t, std::set<std::u16string>> groupNames;
  std::map<std::int64_t, int> groupEnabled;
  bool demonstrative = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FugouEntry& e = entries[i];
    fuzzing::Check(e.Element == detected[i].Element && e.Fugou == detected[i].Fugou &&
                       e.Position == detected[i].Position,
                   "the build keeps the detected entries in their order");
    if (e.Disabled) {
      bool covered = false;
      for (std::size_t j = i + 1; j < entries.size() && !covered; ++j) {
        covered = e.Position >= entries[j].Position && End(e) <= End(entries[j]);
      }
      fuzzing::Check(covered, "a switched-off entry lies inside a later one");
    }
    fuzzing::Check(e.VariantGroup >= 0 && e.VariantGroup <= builder.GetFugouVariantCount(),
                   "a variant group is numbered within the count");
    if (e.VariantGroup > 0) {
      groupNames[e.VariantGroup].insert(e.Element);
      if (!e.Disabled) ++groupEnabled[e.VariantGroup];
    }
    fuzzing::Check(e.ShijigoCheckHighLightLen >= 0 &&
                       e.ShijigoCheckHighLightLen <= static_cast<std::int64_t>(e.EFLeft.size()),
                   "a marked demonstrative fits in its context");
    demonstrative = demonstrative || e.ShijigoCheckHighLightLen > 0;
  }
  fuzzing::Check(static_cast<std::int64_t>(groupNames.size()) == builder.GetFugouVariantCount(),
                 "every variant group up to the count is used");
  for (const auto& [group, names] : groupNames) {
    fuzzing::Check(names.size() == 1 && !names.begin()->empty() && groupEnabled[group] >= 2,
                   "a variant group is one name carried by two enabled entries");
  }
  fuzzing::Check(demonstrative == builder.GetShijigoFound(), "the demonstrative flag tells a mark");

  const FugouLineList lines = builder.GetLines();
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    fuzzing::Check(!lines.ItemAt(i).ElementMismatch || lines.ItemAt(i).EntryIndexes.size() > 1,
                   "a mismatched line has several entries");
    if (i > 0) {
      fuzzing::Check(!(lines.ItemAt(i).SortKey < lines.ItemAt(i - 1).SortKey),
                     "built lines are in key order");
    }
  }

  Int64List paragraphs;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == u'【') paragraphs.Push(static_cast<std::int64_t>(k));
  }
  builder.SetRepresentativeElements();
  builder.SetFirstAppearance(paragraphs);
  const FugouLineList once = builder.GetLines();
  builder.SetRepresentativeElements();
  fuzzing::Check(builder.GetLines() == once, "representative elements come out the same twice");
  for (std::int64_t i = 0; i < once.Count(); ++i) {
    const std::u16string& first = once.ItemAt(i).FirstAppearance;
    fuzzing::Check(first.empty() || (first.size() >= 4 && first.find_first_not_of(u"0123456789") ==
                                                              std::u16string::npos),
                   "a first appearance is four digits or more");
  }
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
  CheckBuild(patterns, text, in.Byte(1), entries);
  return 0;
}
