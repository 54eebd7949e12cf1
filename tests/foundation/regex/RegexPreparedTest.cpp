// tests/foundation/regex/RegexPreparedTest.cpp - the searches with a pattern compiled once answer as the searches with its text.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Flattens the matches into one list, group 0 and then the captures of each match, so two searches
// compare in a single check. Positions are not compared.
std::vector<std::u16string> Texts(const CRegex& re) {
  std::vector<std::u16string> out;
  for (const MatchSet& m : re.Matches()) {
    for (std::int64_t g = 0; g < m.Groups.Count(); ++g) out.push_back(m.Groups.ItemAt(g).Text);
  }
  return out;
}

TEST(CRegexPrepared, SameAnswersAsThePatternText) {
  const std::u16string texts[] = {U("部材１０と部材２０\n請求項１"), u"", std::u16string(U("ab")) + u'\0' + U("ab"),
                                  u"x\U00020BB7y"};
  const char* patterns[] = {"部材([０-９]+)", "^請求項", "b$", ".", "x*", "(", "(?m:.)\\z"};
  CRegex a, b;
  for (const char* pattern : patterns) {
    const std::u16string p = U(pattern);
    const PreparedPattern plain(p), multiline = PreparedPattern::Multiline(p);
    for (const std::u16string& t : texts) {
      SCOPED_TRACE(std::string(pattern) + " | " + S(t));
      EXPECT_EQ(a.ExecuteFirst(plain, t), b.ExecuteFirst(p, t));
      EXPECT_EQ(Texts(a), Texts(b));
      EXPECT_EQ(a.ExecuteGlobal(plain, t), b.ExecuteGlobal(p, t));
      EXPECT_EQ(Texts(a), Texts(b));
      // The option is compiled into the pattern, so the prepared form goes through plain
      // ExecuteGlobal where the text form needs a method of its own.
      EXPECT_EQ(a.ExecuteGlobal(multiline, t), b.ExecuteGlobalMultiline(p, t));
      EXPECT_EQ(Texts(a), Texts(b));
      EXPECT_EQ(a.Test(plain, t), b.Test(p, t));
    }
  }
  // "." takes a line feed only under MULTILINE.
  EXPECT_FALSE(a.Test(PreparedPattern(u"a.b"), u"a\nb"));
  EXPECT_TRUE(a.Test(PreparedPattern::Multiline(u"a.b"), u"a\nb"));
}

TEST(CRegexPrepared, AnchoredMatchTellsAStopApart) {
  CRegex re;
  const std::u16string text = u"部材１０";
  // The match must begin exactly at the given unit. The digits stand at 2 and 3, so a start at 2
  // gives length 2, while a start at 1 meets 材 and fails.
  EXPECT_EQ(re.AnchoredMatchAt(PreparedPattern(U("[０-９]+")), text, 2), 2);
  EXPECT_EQ(re.AnchoredMatchAt(PreparedPattern(U("[０-９]+")), text, 1), CRegex::kNoMatchAt);
  // A start at the text's length is allowed, and an empty match there is a success of length 0,
  // not a failure.
  EXPECT_EQ(re.AnchoredMatchAt(PreparedPattern(u"x*"), text, 4), 0);
  EXPECT_EQ(re.AnchoredMatchAt(PreparedPattern(u"("), text, 0), CRegex::kNoMatchAt);
  EXPECT_EQ(re.AnchoredMatchAt(PreparedPattern(u"a"), text, 9), CRegex::kNoMatchAt);
  // Catastrophic backtracking: the library stops, and MatchLengthAt cannot tell.
  const std::u16string as(40, u'a');
  // Either branch can take each of the 40 letters and no b follows, so a full search would try
  // about 2 to the 40th ways.
  const PreparedPattern runaway(u"(?:a|a)*b");
  EXPECT_EQ(re.AnchoredMatchAt(runaway, as, 0), CRegex::kStoppedAt);
  EXPECT_EQ(re.MatchLengthAt(runaway, as, 0), -1);
}

TEST(CRegexPrepared, AtStartsWithACompiledPattern) {
  CRegex a, b;
  const std::u16string text = U("部材１０と部材２０");
  // Units 0 and 5 are where 部材 begins; 2 and 7 fall on digits, where the pattern cannot begin.
  const std::vector<int64_t> starts = {0, 2, 5, 7};
  EXPECT_EQ(a.ExecuteGlobalAtStartsUncut(PreparedPattern(U("部材[０-９]+")), text, starts),
            b.ExecuteGlobalAtStartsUncut(U("部材[０-９]+"), text, starts));
  EXPECT_EQ(Texts(a), Texts(b));
  EXPECT_EQ(a.ExecuteGlobalAtStartsUncut(PreparedPattern(u"("), text, starts), 0);
  EXPECT_FALSE(a.SearchAborted());
}

}  // namespace
