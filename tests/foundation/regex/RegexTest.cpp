// Tests of CRegex on the real Oniguruma library.
#include "foundation/regex/Regex.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// The library's own version text. Declared here because <oniguruma.h> and
// GoogleTest's <regex.h> define the same struct.
extern "C" const char* onig_version(void);

namespace {

// A surrogate pair (U+20BB7, 𠮷) for position tests.
const std::u16string kPair = u"\U00020BB7";

TEST(CRegex, SearchAccessors) {
  // The three vectors run in parallel, one entry per expected match, so their common size is also
  // the expected return value of SearchFront.
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    bool global;
    bool multiline;
    std::vector<std::u16string> values;
    std::vector<int64_t> firstIndexes;  // code units
    std::vector<int64_t> lengths;       // code units
  };
  const Case cases[] = {
      {"digits", uR"((\d+))", u"a12b345", true, false, {u"12", u"345"}, {1, 4}, {2, 3}},
      {"first only", uR"(\d)", u"1a2b3", false, false, {u"1"}, {0}, {1}},
      {"no match", u"z", u"abc", true, false, {}, {}, {}},
      {"dot stops at LF", u"a.b", u"a\nb", true, false, {}, {}, {}},
      {"dot crosses LF when multiline", u"a.b", u"a\nb", true, true, {u"a\nb"}, {0}, {3}},
      {"caret per line", u"^x", u"x\nx", true, false, {u"x", u"x"}, {0, 2}, {1, 1}},
      {"Japanese", U("部材[0-9]+"), U("第１部材10と部材20"), true, false,
       {U("部材10"), U("部材20")}, {2, 7}, {4, 4}},
      // A surrogate pair is two code units: positions must cut the text there.
      {"after surrogate pair", u"x", kPair + u"x", true, false, {u"x"}, {2}, {1}},
      {"surrogate pair matched", u".", kPair, true, false, {kPair}, {0}, {2}},
      // Empty matches advance one character (a pair is one) and one at the end counts.
      {"empty matches", u"x*", u"ab", true, false, {u"", u"", u""}, {0, 1, 2}, {0, 0, 0}},
      {"empty over pair", u"x*", kPair, true, false, {u"", u""}, {0, 2}, {0, 0}},
      {"greedy then empty", u"a*", u"aab", true, false, {u"aa", u"", u""}, {0, 2, 3}, {2, 0, 0}},
      // The text ends at its first U+0000.
      {"text ends at NUL", u"b", std::u16string(u"a\0b", 3), true, false, {}, {}, {}},
      // Look-behind sees the text before the next search start.
      {"look-behind", u"(?<=a)b", u"abab", true, false, {u"b", u"b"}, {1, 3}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegex re;
    const int64_t n = re.SearchFront(c.pattern, c.text, c.global, c.multiline);
    // Has to be an ASSERT: the loop below uses n to index the expected vectors, and a larger count
    // would read past their ends.
    ASSERT_EQ(n, static_cast<int64_t>(c.values.size()));
    EXPECT_FALSE(re.SearchAborted());
    for (int64_t i = 0; i < n; ++i) {
      EXPECT_EQ(re.MatchValue(i), c.values[i]) << "match " << i;
      EXPECT_EQ(re.MatchFirstIndex(i), c.firstIndexes[i]) << "match " << i;
      EXPECT_EQ(re.MatchLength(i), c.lengths[i]) << "match " << i;
      // Group 0 byte offsets agree with the code-unit positions.
      EXPECT_EQ(re.Matches()[i].Groups.GetAt(0).Begin, 2 * c.firstIndexes[i]);
      // The groups count bytes and the accessors count UTF-16 units, hence the factor 2. In "after
      // surrogate pair" the x is at unit 2 with length 1, so group 0 runs from byte 4 to byte 6,
      // the end being exclusive.
      EXPECT_EQ(re.Matches()[i].Groups.GetAt(0).End, 2 * (c.firstIndexes[i] + c.lengths[i]));
    }
  }
}

TEST(CRegex, GroupsCarryByteOffsetsAndMissingGroups) {
  CRegex re;
  ASSERT_EQ(re.ExecuteGlobal(uR"((\d+))", u"a12b345"), 2);
  // GetAt counts the whole match as group 0, so 1 is the first capture. "12" covers units 1 and 2
  // of the text, which is bytes 2 up to 6.
  const MatchRec g1 = re.Matches()[0].Groups.GetAt(1);
  EXPECT_EQ(g1.Begin, 2);
  EXPECT_EQ(g1.End, 6);
  EXPECT_EQ(g1.Text, u"12");
  EXPECT_EQ(re.SubMatchCount(0), 1);
  EXPECT_EQ(re.Matches()[0].Replacement, u"");
  EXPECT_EQ(re.Matches()[0].ReplacementBytes, 0);

  ASSERT_EQ(re.ExecuteGlobal(u"(a)|(b)", u"b"), 1);
  // SubMatchValue counts captures from 0, one less than GetAt: here 0 is (a) and 1 is (b). For a
  // group that took no part it gives empty text, the same as for an empty capture; only the
  // offsets of -1 below tell the two apart.
  EXPECT_EQ(re.SubMatchValue(0, 0), u"");
  EXPECT_EQ(re.Matches()[0].Groups.GetAt(1).Begin, -1);
  EXPECT_EQ(re.Matches()[0].Groups.GetAt(1).End, -1);
  EXPECT_EQ(re.SubMatchValue(0, 1), u"b");
}

TEST(CRegex, AccessorsRejectIndexesOutsideTheMatches) {
  CRegex re;
  ASSERT_EQ(re.ExecuteGlobal(u"(a)", u"aa"), 2);
  // With two matches the valid indexes are 0 and 1, so 2 is the first one past the end. These
  // accessors throw, unlike GetMatch and GetSubMatch, which answer a missing match with empty
  // text.
  EXPECT_THROW((void)re.MatchValue(2), std::out_of_range);
  EXPECT_THROW((void)re.MatchFirstIndex(-1), std::out_of_range);
  // The pattern has a single capture, whose index is 0; 1 is already outside.
  EXPECT_THROW((void)re.SubMatchValue(0, 1), std::out_of_range);
  EXPECT_THROW((void)re.SubMatchValue(0, -2), std::out_of_range);
}

TEST(CRegex, OneCallHelpers) {
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    // A value of -1 picks the last match, and an index past the last one gives empty text.
    int64_t i;
    int64_t g;  // -2: GetMatch instead of GetSubMatch
    std::u16string expected;
  };
  const Case cases[] = {
      {"match 0", uR"(\d)", u"1a2b3", 0, -2, u"1"},
      {"last match", uR"(\d)", u"1a2b3", -1, -2, u"3"},
      {"index beyond count", uR"(\d)", u"1a2b3", 5, -2, u""},
      {"no match", uR"(\d)", u"abc", 0, -2, u""},
      {"group 1 of match 1", uR"((\d)(\w))", u"1a2b", 1, 0, u"2"},
      {"last group", uR"((a)(b)(c))", u"abc", 0, -1, u"c"},
      {"last group of last match", uR"((\d)(\w))", u"1a2b", -1, -1, u"b"},
      {"no capture group", u"abc", u"abc", 0, -1, u""},
      {"sub of no match", u"(x)", u"abc", 0, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegex re;
    // The marker for GetMatch is -2 because -1 is a real argument of GetSubMatch, meaning the last
    // group.
    const std::u16string got = c.g == -2 ? re.GetMatch(c.pattern, c.text, c.i)
                                         : re.GetSubMatch(c.pattern, c.text, c.i, c.g);
    EXPECT_EQ(got, c.expected);
  }
  CRegex re;
  EXPECT_EQ(re.GetMatchV(uR"(\d+)", u"a12b3"), u"12");
  EXPECT_EQ(re.GetFirstMatch(uR"(\d+)", u"a12b3"), u"12");
  EXPECT_EQ(re.GetSubMatchV(uR"(a(\d))", u"xa1a2"), u"1");
  EXPECT_EQ(re.GetSubMatchExV(uR"(a(\d))", u"xa1a2"), u"1");
  // The indexes are match first, then capture: match 1 is "a2" and its capture 0 is "2". The calls
  // above take no index and answer from the first match.
  EXPECT_EQ(re.GetSubMatchEx(uR"(a(\d))", u"xa1a2", 1, 0), u"2");
}

TEST(CRegex, ReplaceTemplates) {
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    std::u16string templ;
    std::u16string expected;
  };
  // A backslash is an escape only in a template that holds a dollar sign; without one the template
  // is inserted as it stands. A group number is a single digit from 1 up, so $12 on "34" gives
  // group 1, "3", and then a literal 2. Empty matches are replaced too: x* on "ab" matches at 0, 1
  // and 2, which gives "-a-b-".
  const Case cases[] = {
      {"group 1", uR"((\d+))", u"x12y345", u"<$1>", u"x<12>y<345>"},
      {"escaped dollar", uR"((\d+))", u"x12y345", uR"(\$1)", u"x$1y$1"},
      {"no dollar keeps backslashes", uR"(\d+)", u"a1", uR"(\\)", uR"(a\\)"},
      {"dollar turns pair into one", uR"((\d+))", u"a1", uR"(\\$1)", uR"(a\1)"},
      {"$12 is group 1 then 2", uR"((\d)(\d))", u"a34", u"$12", u"a32"},
      {"$0 stays literal", uR"(\d)", u"a1", u"$0", u"a$0"},
      {"final dollar stays", uR"(\d)", u"a1", u"x$", u"ax$"},
      {"double dollar", uR"((\d))", u"a1", u"$$1", u"a$1"},
      {"group beyond pattern inserts nothing", uR"((\d))", u"a1", u"[$2]", u"a[]"},
      {"group not taking part", u"(a)|(b)", u"b", u"[$1]", u"[]"},
      {"whole match", uR"(\d+)", u"12", u"<>", u"<>"},
      {"dot crosses LF", u"a.b", u"a\nb", u"X", u"X"},
      {"empty matches insert between characters", u"x*", u"ab", u"-", u"-a-b-"},
      {"empty match around a surrogate pair", u"x*", kPair, u"-", u"-" + kPair + u"-"},
      {"Japanese", U("【(\\d+)】"), U("【0001】本発明"), U("［$1］"), U("［0001］本発明")},
      {"shrinking", u"aa", u"aaaab", u"", u"b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegex re;
    EXPECT_EQ(re.Replace(c.pattern, c.text, c.templ), c.expected);
    // Both entry points must follow the same template rules, so they share one expected text.
    EXPECT_EQ(re.ReplaceSimple(c.pattern, c.text, c.templ), c.expected);
  }
}

TEST(CRegex, ReplaceRecordsMatchesAndCount) {
  CRegex re;
  // Starts at a value no replacement can produce, so the check below proves that the call wrote
  // it.
  int64_t count = -1;
  EXPECT_EQ(re.ReplaceCore(uR"((\d+))", u"x12y345", u"<$1>", count), u"x<12>y<345>");
  EXPECT_EQ(count, 2);
  ASSERT_EQ(re.Matches().size(), 2u);
  EXPECT_EQ(re.Matches()[1].Replacement, u"<345>");
  // The size is in bytes: "<345>" is 5 units, so 10.
  EXPECT_EQ(re.Matches()[1].ReplacementBytes, 10);
  // The second match begins at unit 4 of the text, yet CharIndex is 0 here: records made by a
  // replacement do not carry the position in this field.
  EXPECT_EQ(re.Matches()[1].CharIndex, 0);

  // Preset to the opposite of the expected answer, so that a call leaving it untouched would fail
  // the test.
  bool replaced = true;
  EXPECT_EQ(re.ReplaceCount(u"z", u"abc", u"y", replaced), u"abc");
  EXPECT_FALSE(replaced);
  EXPECT_EQ(re.ReplaceSimpleEx(u"b", u"abc", u"y", replaced), u"ayc");
  EXPECT_TRUE(replaced);
}

TEST(CRegex, TestAndTestCore) {
  CRegex re;
  EXPECT_TRUE(re.Test(u"b", u"abc"));
  EXPECT_TRUE(re.TestRaw(u"b", u"abc"));
  EXPECT_FALSE(re.Test(u"z", u"abc"));
  // TestCore returns the position of the match, not a flag: c is at unit 2, so byte 4. A match at
  // the very start would be 0, so compare with -1 for failure.
  EXPECT_EQ(re.TestCore(u"c", u"abc"), 4);  // bytes
  EXPECT_EQ(re.TestCore(u"z", u"abc"), -1);
  // Tests leave the last search's matches alone.
  ASSERT_EQ(re.ExecuteGlobal(u"a", u"aa"), 2);
  // This search would give one match if it were recorded; the two from ExecuteGlobal must still be
  // there.
  EXPECT_TRUE(re.Test(u"b", u"b"));
  EXPECT_EQ(re.Matches().size(), 2u);
}

TEST(CRegex, BadPatternIsReportedNeverCrashes) {
  for (const std::u16string bad : {u"(", u"a)", u"[z-a]", u"*", u"(?<n>a)\\k<m>"}) {
    SCOPED_TRACE(S(bad));
    CRegex re;
    // Fills the object with three matches first, so the empty list below shows that a failed
    // compile clears old results instead of leaving them to be read as new.
    ASSERT_EQ(re.ExecuteGlobal(u"a", u"aaa"), 3);
    EXPECT_EQ(re.ExecuteGlobal(bad, u"a(a)*"), 0);
    EXPECT_TRUE(re.Matches().empty());
    // A pattern that does not compile counts as no match, not as a stopped search, so this flag
    // alone cannot reveal it; CheckRegexSyntax can.
    EXPECT_FALSE(re.SearchAborted());
    EXPECT_FALSE(re.Test(bad, u"a(a)*"));
    EXPECT_EQ(re.TestCore(bad, u"a"), -1);
    int64_t count = 7;
    // The failure comes back as the result text itself, not as an exception. A caller that stores
    // the result has to compare it with this text first, or the marker replaces the document's
    // text.
    EXPECT_EQ(re.ReplaceCore(bad, u"a(a)*", u"x", count), u"ONIGURUMA_REGEXP_ERROR");
    EXPECT_EQ(count, 0);
    bool replaced = true;
    EXPECT_EQ(re.ReplaceCount(bad, u"a", u"x", replaced), u"ONIGURUMA_REGEXP_ERROR");
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(CRegex::CheckRegexSyntax(bad).empty());
  }
  // Empty text means the pattern compiles; anything else is the library's message.
  EXPECT_EQ(CRegex::CheckRegexSyntax(u"a+"), u"");
  EXPECT_EQ(CRegex::CheckRegexSyntax(u")"), u"unmatched close parenthesis");
  // A pattern ends at its first U+0000, so the broken tail is never seen.
  EXPECT_EQ(CRegex::CheckRegexSyntax(std::u16string(u"a\0(", 3)), u"");
}

TEST(CRegex, CatastrophicPatternReturns) {
  // Nested quantifiers on a long run that cannot match: exponential
  // backtracking without the retry limit, which bounds the work (not a clock:
  // speed belongs in the benchmarks). Reaching the end of the test is the point.
  const std::u16string text = std::u16string(200000, u'a') + u"!";
  // The closing "!" is what makes each pattern fail: four need the text to end right after their
  // run, and the third needs a b that the text does not hold.
  const std::u16string patterns[] = {uR"((a|aa)+$)", uR"((a|a)+$)", uR"(((a+)+)+b)",
                                     uR"((\w+\s?)+$)", uR"((.*a){20}$)"};
  for (const std::u16string& p : patterns) {
    SCOPED_TRACE(S(p));
    CRegex re;
    const int64_t n = re.ExecuteGlobal(p, text);
    const std::u16string replaced = re.Replace(p, text, u"x");
    // Read before Test runs, so that the flag speaks of the Replace call it is checked with below.
    const bool aborted = re.SearchAborted();
    const bool found = re.Test(p, text);
    // None of them can match: the caller sees "no match", and a stopped
    // search says so instead of passing for a complete one.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(found);
    // Two outcomes are allowed, since the library may finish some patterns and stop others: the
    // text unchanged after a complete search, or the error text together with the flag.
    EXPECT_TRUE(replaced == text || (aborted && replaced == u"ONIGURUMA_REGEXP_ERROR"));
  }
}

TEST(CRegex, RetryLimitIsReportedAsAbort) {
  // Thirty letters with two equal branches each give about 2 to the 30th ways to fail, enough to
  // reach the retry limit on a short text.
  const std::u16string text = std::u16string(30, u'a') + u"!";
  CRegex re;
  EXPECT_EQ(re.ExecuteGlobal(uR"((a|a)+$)", text), 0);
  EXPECT_TRUE(re.SearchAborted());
  // A stopped replacement gives the error text, not a partly replaced one.
  EXPECT_EQ(re.Replace(uR"((a|a)+$)", text, u"x"), u"ONIGURUMA_REGEXP_ERROR");
  EXPECT_FALSE(re.Test(uR"((a|a)+$)", text));
  // The next complete search clears the flag.
  EXPECT_EQ(re.ExecuteGlobal(u"!", text), 1);
  EXPECT_FALSE(re.SearchAborted());
}

// Counting keeps only the first matches: a pattern that matches nearly
// everywhere on a long text must not hold one record per match.
TEST(CRegex, CountGlobalKeepsOnlyTheFirstMatches) {
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    int64_t keep;
  };
  const Case cases[] = {
      {"every character", u".", std::u16string(5000, u'a'), 3},
      {"empty matches", u"x*", u"ab" + kPair, 2},
      {"keep more than found", uR"(\d+)", u"a1b22c333", 10},
      {"keep none", u"a", u"aaa", 0},
      {"no match", u"z", u"abc", 5},
      {"bad pattern", u"(", u"((", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegex all, counted;
    // The full search is the reference: the count must equal its count whatever keep is, and the
    // kept records must equal its first ones.
    const int64_t want = all.ExecuteGlobal(c.pattern, c.text);
    EXPECT_EQ(counted.CountGlobal(c.pattern, c.text, c.keep), want);
    // The smaller of found and keep: 5000 matches with keep 3 leave 3 records, while 3 matches
    // with keep 10 leave 3.
    const int64_t kept = std::min(want, std::max<int64_t>(c.keep, 0));
    ASSERT_EQ(static_cast<int64_t>(counted.Matches().size()), kept);
    for (int64_t i = 0; i < kept; ++i) {
      EXPECT_EQ(counted.MatchFirstIndex(i), all.MatchFirstIndex(i)) << "match " << i;
      EXPECT_EQ(counted.MatchValue(i), all.MatchValue(i)) << "match " << i;
    }
    EXPECT_FALSE(counted.SearchAborted());
  }
  // A search the library stops counts what it found before the stop.
  CRegex re;
  const std::u16string runaway = u"qq" + std::u16string(30, u'a') + u"!";
  // The q at 0 and the q at 1 match before the run of a stops the search at unit 2, so the count
  // is 2, of which one is kept.
  EXPECT_EQ(re.CountGlobal(uR"(q|(a|a)+$)", runaway, 1), 2);
  EXPECT_TRUE(re.SearchAborted());
  EXPECT_EQ(re.Matches().size(), 1u);
}

TEST(CRegex, NestedWrappersStayUsable) {
  CRegex outer;
  {
    // Created after outer and destroyed before outer searches: the end of one object must not take
    // down library state that another still needs.
    CRegex inner;
    EXPECT_EQ(inner.ExecuteGlobal(u"b", u"bb"), 2);
  }
  EXPECT_EQ(outer.ExecuteGlobal(u"b", u"abab"), 2);
}

TEST(CRegex, VersionTextComesFromTheLibrary) {
  EXPECT_EQ(S(CRegex::VersionText()), std::string(onig_version()));
}

}  // namespace
