// Tests of CRegex::ExecuteGlobalAtStarts against ExecuteGlobal on the real library.
#include "foundation/regex/Regex.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::U;

namespace {

const std::u16string kPair = u"\U00020BB7";

struct Found {
  std::vector<std::u16string> values;
  std::vector<int64_t> indexes;
  std::vector<std::vector<std::u16string>> groups;
  bool operator==(const Found&) const = default;
};

Found Collect(const CRegex& re, int64_t n) {
  Found f;
  for (int64_t i = 0; i < n; ++i) {
    f.values.push_back(re.MatchValue(i));
    f.indexes.push_back(re.MatchFirstIndex(i));
    std::vector<std::u16string> g;
    for (int64_t k = 0; k < re.SubMatchCount(i); ++k) g.push_back(re.SubMatchValue(i, k));
    f.groups.push_back(g);
  }
  return f;
}

std::vector<int64_t> EveryPosition(const std::u16string& text) {
  std::vector<int64_t> all;
  for (int64_t i = 0; i <= static_cast<int64_t>(text.size()); ++i) all.push_back(i);
  return all;
}

// Given every position as a start, the anchored matches are the search's
// matches: overlaps, empty matches, pairs, look-behind and groups alike.
TEST(CRegexAtStarts, EveryPositionGivesTheSearchsMatches) {
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
  } cases[] = {
      {"overlapping candidates", u"aa", u"aaaaa"},
      {"alternation order", u"ab|abc|b", u"abcabc"},
      {"empty matches", u"x*", u"axxb"},
      {"empty over a pair", u"x*", kPair + u"x" + kPair},
      {"pair matched", u".", u"a" + kPair + u"b"},
      {"look-behind before the start", u"(?<=a)b", u"abab"},
      {"caret per line", u"^x", u"x\nx\nyx"},
      {"groups", u"(a)|(b)", u"ab"},
      {"text ends at NUL", u"b", std::u16string(u"ab\0b", 4)},
      {"already-found text before the word", U("(?:(?:制御部１０)(?![０-９]))|制御"),
       U("制御部１０と制御部２０と制御")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegex plain, anchored;
    const int64_t want = plain.ExecuteGlobal(c.pattern, c.text);
    const int64_t got = anchored.ExecuteGlobalAtStarts(c.pattern, c.text, EveryPosition(c.text));
    EXPECT_EQ(got, want);
    EXPECT_EQ(Collect(anchored, got), Collect(plain, want));
    EXPECT_FALSE(anchored.SearchAborted());
  }
}

TEST(CRegexAtStarts, OnlyTheGivenStartsOutsideEarlierMatches) {
  CRegex re;
  // 2 lies inside the match at 1; 9 is past the end.
  ASSERT_EQ(re.ExecuteGlobalAtStarts(u"aa", u"xaaaa", {1, 2, 3, 9}), 2);
  EXPECT_EQ(re.MatchFirstIndex(0), 1);
  EXPECT_EQ(re.MatchFirstIndex(1), 3);
  // A start in the middle of a pair is passed over, as the search never starts there.
  EXPECT_EQ(re.ExecuteGlobalAtStarts(u"[\\x{DC00}-\\x{DFFF}]|\\x{20BB7}", kPair, {1}), 0);
}

TEST(CRegexAtStarts, BadPatternFindsNothingAndRunawayIsReported) {
  CRegex re;
  EXPECT_EQ(re.ExecuteGlobalAtStarts(u"(", u"((", {0, 1}), 0);
  EXPECT_FALSE(re.SearchAborted());
  const std::u16string text = std::u16string(40, u'a') + u"!";
  EXPECT_EQ(re.ExecuteGlobalAtStarts(u"(a|aa)+$|q", u"q" + text, {0, 1}), 1);
  EXPECT_TRUE(re.SearchAborted());
  EXPECT_EQ(re.MatchValue(0), u"q");
}

}  // namespace
