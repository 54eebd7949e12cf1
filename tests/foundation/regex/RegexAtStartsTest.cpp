// Tests of CRegex::ExecuteGlobalAtStarts against ExecuteGlobal on the real library.
#include "foundation/regex/Regex.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/foundation/regex/FoundMatches.h"
#include "tests/support/TestText.h"

using found_matches::Collect;
using found_matches::Found;
using testing_text::U;

namespace {

const std::u16string kPair = u"\U00020BB7";

std::vector<int64_t> EveryPosition(const std::u16string& text) {
  std::vector<int64_t> all;
  for (int64_t i = 0; i <= static_cast<int64_t>(text.size()); ++i) all.push_back(i);
  return all;
}

// Patterns and texts whose matches the anchored searches must reproduce:
// overlaps, empty matches, pairs, look-behind and groups alike.
struct SearchCase {
  const char* name;
  std::u16string pattern;
  std::u16string text;
};

std::vector<SearchCase> SearchCases() {
  return {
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
}

// Given every position as a start, the anchored matches are the search's
// matches.
TEST(CRegexAtStarts, EveryPositionGivesTheSearchsMatches) {
  for (const SearchCase& c : SearchCases()) {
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

namespace {

Found CollectKept(const std::vector<MatchSet>& matches, const std::vector<std::size_t>& hits) {
  Found f;
  for (const std::size_t i : hits) {
    const MatchSet& m = matches[i];
    f.values.push_back(m.Groups.ItemAt(0).Text);
    f.indexes.push_back(m.CharIndex);
    std::vector<std::u16string> g;
    for (int64_t k = 1; k < m.Groups.Count(); ++k) g.push_back(m.Groups.ItemAt(k).Text);
    f.groups.push_back(g);
  }
  return f;
}

// The kept walk finds what ExecuteGlobalAtStarts finds, whether the answers
// are all unknown, all kept from the first walk, or half of them.
TEST(CRegexAtKeptStarts, SameMatchesWithAnswersAskedOrKept) {
  for (const SearchCase& c : SearchCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<int64_t> starts = EveryPosition(c.text);
    CRegex plain;
    const int64_t want = plain.ExecuteGlobalAtStarts(c.pattern, c.text, starts);
    const PreparedPattern prepared(c.pattern);
    const std::u16string_view text = CRegex::SearchedText(c.text);  // taken as it is
    std::vector<StartMatch> kept(starts.size());
    std::vector<MatchSet> matches;
    std::vector<std::size_t> hits;
    CRegex re;
    const int64_t firstAsked = re.ExecuteGlobalAtKeptStarts(prepared, text, starts, kept, matches, hits);
    EXPECT_EQ(CollectKept(matches, hits), Collect(plain, want));
    EXPECT_GT(firstAsked, 0);
    // Everything kept: the same matches without asking the library.
    EXPECT_EQ(re.ExecuteGlobalAtKeptStarts(prepared, text, starts, kept, matches, hits), 0);
    EXPECT_EQ(CollectKept(matches, hits), Collect(plain, want));
    // Every other answer forgotten: asked again, the same matches.
    for (std::size_t i = 0; i < kept.size(); i += 2) kept[i] = StartMatch();
    re.ExecuteGlobalAtKeptStarts(prepared, text, starts, kept, matches, hits);
    EXPECT_EQ(CollectKept(matches, hits), Collect(plain, want));
  }
}

TEST(CRegexAtKeptStarts, KeptAnswersAreTakenAsTheLibrarysOwn) {
  // A kept "no match" hides a match the library would find; a pattern that
  // does not compile finds nothing and keeps nothing.
  const std::u16string text = u"abab";
  const std::vector<int64_t> starts = {0, 2};
  std::vector<StartMatch> kept(2);
  kept[0].outcome = StartMatch::Outcome::kNone;
  std::vector<MatchSet> matches;
  std::vector<std::size_t> hits;
  CRegex re;
  EXPECT_EQ(re.ExecuteGlobalAtKeptStarts(PreparedPattern(u"ab"), text, starts, kept, matches, hits), 1);
  ASSERT_EQ(hits, std::vector<std::size_t>{0});
  EXPECT_EQ(kept[1].match, 0u);
  EXPECT_EQ(kept[1].begin, 2);
  EXPECT_EQ(kept[1].end, 4);
  EXPECT_EQ(matches[0].CharIndex, 2);
  std::vector<StartMatch> none(2);
  EXPECT_EQ(re.ExecuteGlobalAtKeptStarts(PreparedPattern(u"("), text, starts, none, matches, hits), 0);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(none[0].outcome, StartMatch::Outcome::kUnknown);
  // A start the library stops stays unknown and ends the walk.
  const std::u16string runaway = u"q" + std::u16string(40, u'a') + u"!";
  std::vector<StartMatch> stopped(2);
  matches.clear();
  re.ExecuteGlobalAtKeptStarts(PreparedPattern(u"(a|aa)+$|q"), runaway, {0, 1}, stopped, matches, hits);
  EXPECT_TRUE(re.SearchAborted());
  EXPECT_EQ(hits, std::vector<std::size_t>{0});
  EXPECT_EQ(stopped[1].outcome, StartMatch::Outcome::kUnknown);
}

// A search begun at a later place finds the first match from there, with the
// text in front of it in view.
TEST(CRegexFirstFrom, SearchesFromThePlaceWithTheTextInFront) {
  struct Case {
    const char* pattern;
    const char* text;
    int64_t from;
    const char* match;  // nullptr: none
    int64_t index;
  } cases[] = {
      {"第[０-９]+\\z", "第１の第２", 3, "第２", 3},
      {"第[０-９]+\\z", "第１の第２", 4, nullptr, 0},
      {"(?<=の)第", "第１の第２", 1, "第", 3},
      {"^第", "第１の第２", 1, nullptr, 0},
      {"\\b", "ab cd", 1, "", 2},
      {"x*", "ab", 2, "", 2},
      {"a", "ab", 3, nullptr, 0},
      {"a", "ab", -1, nullptr, 0},
      {"(", "ab", 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " from " + std::to_string(c.from));
    CRegex re;
    const int64_t n = re.ExecuteFirstFrom(U(c.pattern), U(c.text), c.from);
    ASSERT_EQ(n, c.match ? 1 : 0);
    if (!c.match) continue;
    EXPECT_EQ(re.MatchValue(0), U(c.match));
    EXPECT_EQ(re.MatchFirstIndex(0), c.index);
  }
}

}  // namespace
