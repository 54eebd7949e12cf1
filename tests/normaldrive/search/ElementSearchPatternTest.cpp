// tests/normaldrive/search/ElementSearchPatternTest.cpp - the normal drive's search patterns.
#include "normaldrive/search/ElementSearchPattern.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "tests/normaldrive/search/FakeMPattern.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// With nothing found yet, both builders must return the word part alone, with no empty alternative
// and no bar in front of it.
TEST(ElementSearchPattern, EmptyAlreadyFoundPartGivesTheWordPart) {
  FakeMPattern patterns;
  const std::u16string w = WidthVariantPattern(u"装置");
  EXPECT_EQ(BuildElementSearchPtn(patterns, w, u""), w);
  EXPECT_EQ(ExpandFgPlaceholder(patterns, w, u""), w);
}

// Short property texts make the splicing visible. Each @@@ becomes the found part plus a lookahead
// that refuses a further numeral character, so "@@@x" turns into "(?:(?:Q)(?![0-9]))x". Each @fg@
// becomes the numeral pattern, bare in element-name-only mode and as a capture group in the
// terminator check. The word part comes last, as an alternative of its own.
TEST(ElementSearchPattern, SplicesTheAlreadyFoundPartAtEveryPlaceholder) {
  FakeMPattern patterns;
  patterns.Patterns().put_FugouGMatchPtn_atatat(u"@@@[0-9]*|@@@x");
  patterns.Patterns().put_FugouCharMatchPtn(u"0-9");
  patterns.Patterns().put_FugouMatchPtn(u"[0-9]+");
  patterns.Patterns().put_ElementTerminate(u"(?:@fg@|は|@fg@の)");
  struct Case {
    const char* label;
    std::u16string built;
    const char* expected;
  } cases[] = {
      {"normal mode", BuildElementSearchPtn(patterns, u"W", u"(?:Q)"),
       "(?:(?:Q)(?![0-9]))[0-9]*|(?:(?:Q)(?![0-9]))x|W"},
      {"element-name-only mode", ExpandFgPlaceholder(patterns, u"W", u"(?:Q)"),
       "(?:Q)((?:[0-9]+|は|[0-9]+の))|W"},
      {"terminator check", TerminatorCheckPtn(patterns), "(?:([0-9]+)|は|([0-9]+)の)"},
      {"numeral check", NumeralCheckPtn(patterns), "[^第0-9][0-9]+(?![【0-9])"},
      {"numeral character", NumeralCharPtn(patterns), "[0-9]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(S(c.built), c.expected);
  }
}

// Text already found is matched as a whole, so the search resumes behind it and its 装置 is not
// reported again. In 装置１００ the lookahead sees another ０ after １０ and rejects the found form, which
// leaves the plain word to match.
TEST(ElementSearchPattern, AlreadyFoundTextIsConsumedWholeOnTheDefaultPatterns) {
  FakeMPattern patterns;
  std::u16string pre;
  PreFoundPtnAdd(pre, u"装置１０");
  const std::u16string p = BuildElementSearchPtn(patterns, WidthVariantPattern(u"装置"), pre);
  ASSERT_EQ(S(CRegex::CheckRegexSyntax(p)), "");
  struct Case {
    const char* text;
    std::vector<const char*> matches;
  } cases[] = {
      {"装置１０、１１と装置２０", {"装置１０、１１", "装置"}},  // with the rest of its group
      {"装置１００", {"装置"}},  // followed by a numeral character: not the found text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CRegex re;
    // The count must hold before the loop reads the matches by index.
    ASSERT_EQ(re.ExecuteGlobal(p, U(c.text)), static_cast<std::int64_t>(c.matches.size()));
    for (std::size_t i = 0; i < c.matches.size(); ++i) EXPECT_EQ(S(re.MatchValue(i)), c.matches[i]);
  }
}

TEST(ElementSearchPattern, ElementOnlyModeCapturesTheTerminatorOnTheDefaultPatterns) {
  FakeMPattern patterns;
  std::u16string pre;
  PreFoundPtnAdd(pre, u"ケース");
  const std::u16string p = ExpandFgPlaceholder(patterns, WidthVariantPattern(u"蓋"), pre);
  CRegex re;
  ASSERT_EQ(re.ExecuteGlobal(p, U("ケース１０と蓋")), 2);
  EXPECT_EQ(S(re.SubMatchValue(0, 0)), "１０");
  // The word alternative has no capture group, so here an empty submatch tells a hit on the word
  // from one on text already found.
  EXPECT_EQ(S(re.SubMatchValue(1, 0)), "");
}

// The pattern wants one character in front that is neither 第 nor a numeral character. In 部１０【 the
// match cannot shrink to 部１ either, because the lookahead refuses the ０ that would follow.
TEST(ElementSearchPattern, NumeralCheckOnTheDefaultPatterns) {
  FakeMPattern patterns;
  const std::u16string p = NumeralCheckPtn(patterns);
  struct Case {
    const char* text;
    const char* match;
  } cases[] = {{"第１０", ""}, {"部１０ ", "部１０"}, {"部１０【", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CRegex re;
    EXPECT_EQ(S(re.GetFirstMatch(p, U(c.text))), c.match);
  }
}

// Each word is escaped before the words are joined with bars. Unescaped, (株) would be a group and
// match the bare 株, which the last check rules out.
TEST(ElementSearchPattern, TailWordsMatchOnlyThemselves) {
  const std::u16string p = TailWordPtn({u"Ｉ／Ｏ", u"C++", u"(株)"});
  EXPECT_EQ(S(p), "(?:Ｉ／Ｏ|C\\+\\+|\\(株\\))");
  CRegex re;
  EXPECT_TRUE(re.Test(p, u"a C++ b"));
  EXPECT_FALSE(re.Test(p, u"CCC"));
  EXPECT_FALSE(re.Test(p, u"株"));
}

}  // namespace
