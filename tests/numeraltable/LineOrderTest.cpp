// Sort keys and the order of the lines, equal keys included.
#include "numeraltable/LineOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

TEST(LineOrder, SortKeys) {
  const std::u16string dashes = testing_patterns::DefaultPatterns().GetDashPtn();
  ASSERT_GE(dashes.size(), 2u);
  const std::u16string first = dashes.substr(0, 1);
  const std::u16string second = dashes.substr(1, 1);
  struct Case {
    std::u16string numeral;
    const char* key;
  };
  const std::vector<Case> cases = {
      {u"１０", "０００１０００"},
      {u"１０ａ", "０００１０ａ００"},
      {u"１２３４５６", "２３４５６００"},  // six digits keep the last five
      {u"２３４５６", "２３４５６００"},
      {u"ａ", "９００００ａ００"},           // no leading digit
      {u"０", "９００００００"},              // only full-width zeros
      {u"９００００", "９００００００"},
      {u"00", "０００00００"},  // half-width zeros are not "０"
      {u"１０" + first, "０００１０01"},
      {u"１０" + second, "０００１０02"},
      {u"10", "０００10００"},
      {u"", "９００００００"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.numeral));
    EXPECT_EQ(S(FugouSortKey(c.numeral, dashes)), c.key);
  }
}

FugouLineList LinesWithKeys(const std::vector<std::u16string>& keys) {
  FugouLineList lines;
  for (size_t i = 0; i < keys.size(); ++i) {
    FugouLine line;
    line.Fugou = IntToStr(static_cast<int64_t>(i));  // identifies the line
    line.SortKey = keys[i];
    lines.Add(line);
  }
  return lines;
}

std::vector<std::string> Ids(const FugouLineList& lines) {
  std::vector<std::string> out;
  for (const FugouLine& line : lines.ToVector()) out.push_back(S(line.Fugou));
  return out;
}

TEST(LineOrder, EqualKeysComeOutInThePartitionsOrder) {
  const std::u16string big = U("９００００００");
  const std::u16string small = U("０００１０００");
  struct Case {
    const char* note;
    std::vector<std::u16string> keys;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      // Pivot: the larger of the first two different keys (line 0); the swap
      // of lines 0 and 2 puts the equal keys 0 and 1 in reverse order, which a
      // stable sort would not.
      {"swap reverses equal keys", {big, big, small}, {"2", "1", "0"}},
      {"already in order", {small, big, big}, {"0", "1", "2"}},
      {"one line", {big}, {"0"}},
      {"all keys equal keep their order", {big, big, big}, {"0", "1", "2"}},
      {"no lines", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    FugouLineList lines = LinesWithKeys(c.keys);
    QuickSortLines(lines, 0, lines.Count() - 1);
    EXPECT_EQ(Ids(lines), c.order);
  }
}

// The steps as first written, kept apart from the code under test: a pivot
// rule, a partition, and a loop that sorts the left part and goes on with the
// right. Parts are independent, so a work list of parts gives what nested
// calls would, without their depth.
void ReferenceSort(std::vector<std::pair<std::u16string, int>>& v, int64_t a0, int64_t b0) {
  std::vector<std::pair<int64_t, int64_t>> work{{a0, b0}};
  while (!work.empty()) {
    auto [a, b] = work.back();
    work.pop_back();
    while (a != b) {
      int64_t j = a + 1;
      while (j <= b && v[j].first == v[a].first) ++j;
      if (j > b) break;
      const std::u16string p = v[a].first < v[j].first ? v[j].first : v[a].first;
      int64_t i = a;
      int64_t k = b;
      int64_t d = 0;
      for (;;) {
        while (i <= b && v[i].first < p) ++i;
        while (k >= a && v[k].first >= p) --k;
        if (i > k) { d = i; break; }
        std::swap(v[i], v[k]);
        ++i;
        --k;
        if (i > k) { d = i; break; }
      }
      work.push_back({a, d - 1});
      a = d;
    }
  }
}

TEST(LineOrder, TenThousandLinesInEitherOrderSortShallowAndAsFirstWritten) {
  constexpr int64_t kLines = 10'000;
  for (const bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "ascending keys" : "descending keys");
    std::vector<std::u16string> keys;
    for (int64_t i = 0; i < kLines; ++i) {
      // Pairs of equal keys, so that their order shows.
      const int64_t value = ascending ? i / 2 : (kLines - 1 - i) / 2;
      keys.push_back(IntToZenStr(100'000 + value));
    }
    std::vector<std::pair<std::u16string, int>> reference;
    for (size_t i = 0; i < keys.size(); ++i) reference.emplace_back(keys[i], static_cast<int>(i));
    ReferenceSort(reference, 0, kLines - 1);

    FugouLineList lines = LinesWithKeys(keys);
    const int64_t depth = QuickSortLines(lines, 0, kLines - 1);
    EXPECT_LE(depth, static_cast<int64_t>(std::log2(static_cast<double>(kLines))) + 2);
    ASSERT_EQ(lines.Count(), kLines);
    for (int64_t i = 0; i < kLines; ++i) {
      ASSERT_EQ(S(lines.ItemAt(i).Fugou), std::to_string(reference[static_cast<size_t>(i)].second))
          << "line " << i;
      if (i > 0) {
        ASSERT_LE(lines.ItemAt(i - 1).SortKey, lines.ItemAt(i).SortKey);
      }
    }
  }
}

TEST(LineOrder, PivotAndPartition) {
  const std::u16string a = u"a", b = u"b", c = u"c";
  EXPECT_EQ(FindPivotLine(LinesWithKeys({a, a, b}), 0, 2), 2);  // key(j) larger
  EXPECT_EQ(FindPivotLine(LinesWithKeys({c, c, b}), 0, 2), 0);  // key(a) larger
  EXPECT_EQ(FindPivotLine(LinesWithKeys({a, a, a}), 0, 2), -1);
  EXPECT_EQ(FindPivotLine(LinesWithKeys({a}), 0, -1), -1);
  FugouLineList lines = LinesWithKeys({c, a, b, a, c});
  const int64_t d = PartitionLines(lines, 0, 4, b);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(Ids(lines), (std::vector<std::string>{"3", "1", "2", "0", "4"}));
  EXPECT_EQ(PartitionLines(lines, 3, 2, b), 3);
}

}  // namespace
