// The line list: filing entries under numerals and finding lines by numeral.
#include "numeraltable/FugouLineList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::u16string> Numerals(const FugouLineList& lines) {
  std::vector<std::u16string> out;
  for (const FugouLine& line : lines.ToVector()) out.push_back(line.Fugou);
  return out;
}

TEST(FugouLineList, AddEntryAppendsLinesInFirstUseOrderAndFilesIndexes) {
  FugouLineList lines;
  lines.AddEntry(u"１０", 0);
  lines.AddEntry(u"１２", 0);
  lines.AddEntry(u"１０", 3);
  lines.AddEntry(u"10", 4);  // another numeral: half-width digits
  EXPECT_EQ(Numerals(lines), (std::vector<std::u16string>{u"１０", u"１２", u"10"}));
  EXPECT_EQ(lines.ItemAt(0).EntryIndexes, (std::vector<int64_t>{0, 3}));
  EXPECT_EQ(lines.ItemAt(1).EntryIndexes, (std::vector<int64_t>{0}));
  EXPECT_EQ(lines.Find(u"１２"), 1);
  EXPECT_EQ(lines.Find(u"10"), 2);
  EXPECT_EQ(lines.Find(u"１"), -1);
  EXPECT_EQ(lines.Find(u""), -1);
}

TEST(FugouLineList, FindFollowsSwapsAndChangedNumeralsAndAnswersTheFirstOfEqualOnes) {
  FugouLineList lines;
  for (const char16_t* n : {u"ａ", u"ｂ", u"ｃ"}) lines.AddEntry(n, 0);
  lines.Swap(0, 2);
  EXPECT_EQ(lines.Find(u"ａ"), 2);
  EXPECT_EQ(lines.Find(u"ｃ"), 0);
  FugouLine changed = lines.GetAt(1);
  changed.Fugou = u"ｄ";
  lines.SetAt(1, changed);
  EXPECT_EQ(lines.Find(u"ｂ"), -1);
  EXPECT_EQ(lines.Find(u"ｄ"), 1);
  // Two lines with one numeral (only a caller's SetAt or Add can make them):
  // the first one is found, as a scan from the start would.
  FugouLine copy = lines.GetAt(2);
  lines.Add(copy);
  EXPECT_EQ(lines.Find(u"ａ"), 2);
  lines.Swap(2, 3);
  EXPECT_EQ(lines.Find(u"ａ"), 2);
  changed.Fugou = u"ａ";
  lines.SetAt(0, changed);
  EXPECT_EQ(lines.Find(u"ａ"), 0);
  lines.AddEntry(u"ａ", 9);
  EXPECT_EQ(lines.ItemAt(0).EntryIndexes.back(), 9);
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(lines.Find(u"ａ"), -1);
}

TEST(FugouLineList, RefusesIndexesOutsideTheList) {
  FugouLineList lines;
  lines.AddEntry(u"１", 0);
  EXPECT_THROW((void)lines.GetAt(1), std::out_of_range);
  EXPECT_THROW((void)lines.ItemAt(-1), std::out_of_range);
  EXPECT_THROW(lines.SetAt(1, FugouLine{}), std::out_of_range);
  EXPECT_THROW(lines.Swap(0, 1), std::out_of_range);
  EXPECT_EQ(lines.Count(), 1);
}

}  // namespace
