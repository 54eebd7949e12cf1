// Counting and locating the hits of string search and quick jump.
#include "commands/search/SearchHits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing::ElementsAreArray;
using testing_text::U;

namespace {

const std::u16string kPair = u"\U00020BB7";  // one character, two code units

TEST(SearchHits, CountsEveryHitAndKeepsTheFirst) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string search;
    bool isRegex;
    std::int64_t keep;
    std::int64_t count;
    std::vector<std::int64_t> starts;
  } cases[] = {
      {"plain", U("前記部材と前記軸"), U("前記"), false, 100, 2, {0, 5}},
      // A text that overlaps itself: non-overlapping occurrences only.
      {"plain overlapping", u"aaaaaaa", u"aaa", false, 100, 2, {0, 3}},
      {"plain case-sensitive", u"Abc abc", u"abc", false, 100, 1, {4}},
      {"plain empty search", u"abc", u"", false, 100, 0, {}},
      {"plain keep", u"xxxxx", u"x", false, 2, 5, {0, 1}},
      {"regex", U("【請求項１】【請求項0】【請求項12】"), U("【請求項[1-9１-９][0-9０-９]*】"), true, 100, 2,
       {0, 12}},
      // An empty match goes one character on, a pair being one.
      {"regex empty matches", u"a" + kPair, u"x*", true, 100, 3, {0, 1, 3}},
      {"regex bad pattern", u"((", u"(", true, 100, 0, {}},
      // Positions are code units for both kinds: the pair before the hit
      // counts two, as the caret moves.
      {"regex after a pair", kPair + u"ab", u"b", true, 100, 1, {3}},
      {"plain after a pair", kPair + u"ab", u"b", false, 100, 1, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SearchHits hits = FindSearchHits(c.text, c.search, c.isRegex, c.keep);
    EXPECT_EQ(hits.count, c.count);
    EXPECT_THAT(hits.starts, ElementsAreArray(c.starts));
    EXPECT_FALSE(hits.aborted);
  }
}

// A pattern that matches everywhere on a long document is counted, not
// recorded: only the kept positions are held.
TEST(SearchHits, PatternMatchingEverywhereKeepsOnlyWhatIsShown) {
  const std::u16string text(300'000, u'a');
  const SearchHits hits = FindSearchHits(text, u".", true, 100);
  EXPECT_EQ(hits.count, 300'000);
  EXPECT_EQ(hits.starts.size(), 100u);
  EXPECT_EQ(hits.starts.back(), 99);
  EXPECT_LE(hits.starts.capacity(), 100u);
}

TEST(SearchHits, StoppedSearchIsReported) {
  const std::u16string text = u"qq" + std::u16string(30, u'a') + u"!";
  const SearchHits hits = FindSearchHits(text, u"q|(a|a)+$", true, 100);
  EXPECT_TRUE(hits.aborted);
  EXPECT_EQ(hits.count, 2);
}

}  // namespace
