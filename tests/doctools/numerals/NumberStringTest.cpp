// The number string of the numbered-item slide: its check, its display and the pattern built from it on the default patterns.
#include "doctools/numerals/NumberString.h"

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(NumberString, Problems) {
  const struct {
    const char* text;
    bool marking;
    const char* problem;
  } cases[] = {
      {"請求項○", false, ""},
      {"\\○印○", false, ""},  // a literal circle counts as another character
      {"", false, "置換え文字列を指定して下さい。"},
      {"", true, "マーク文字列を指定して下さい。"},
      {"請求項", false, "置換え文字列には、「○」が１文字含まれている必要があります。"},
      {"\\○", false, "置換え文字列には、「○」が１文字含まれている必要があります。"},
      {"第○項○", false, "置換え文字列には、「○」を２文字以上含めることはできません。"},
      {"第○項○", true, "マーク文字列には、「○」を２文字以上含めることはできません。"},
      {"○", false, "置換え文字列には、「○」以外の文字列も少なくとも１文字含まれている必要があります。"},
      {"○○", false, "置換え文字列には、「○」以外の文字列も少なくとも１文字含まれている必要があります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(NumberStringProblem(U(c.text), c.marking)), c.problem);
  }
}

TEST(NumberString, DisplayAndNamedItem) {
  EXPECT_EQ(S(NumberStringDisplay(u"\\○印の図○")), "○印の図○");
  EXPECT_EQ(S(NumberStringWith(u"\\○印の図○", u"１２")), "○印の図１２");
  EXPECT_EQ(S(NumberStringWith(u"請求項○", u"５")), "請求項５");
}

// What the pattern of a number string finds first in a text ("" for nothing).
TEST(NumberString, PatternFindsTheItems) {
  const auto& p = testing_patterns::DefaultPatterns();
  const struct {
    const char* numberString;
    const char* text;
    const char* found;
  } cases[] = {
      {"請求項○", "請求項１〜３のいずれか一項に記載の装置", "請求項１〜３のいずれか一項"},
      {"請求項○", "請求項１又は２に記載の装置", "請求項１又は２"},
      {"請求項○", "請求項２〜４のうちいずれか１つ", "請求項２〜４のうちいずれか１つ"},
      {"第○の発明", "第２及び第３の発明では", "第２及び第３の発明"},
      {"第○の発明", "第２の発明では", "第２の発明"},
      {"第○の発明", "２の発明では", ""},  // the first number needs its 第
      {"第○実施形態", "第１、第２実施形態", "第１、第２実施形態"},
      {"図○", "図１２に示す", "図１２"},
      // The user's characters are matched as themselves.
      {"図○(a)", "図１a、図１(a)", "図１(a)"},
      {"請求項○.", "請求項１X請求項２.", "請求項２."},
      {"[○]", "1[2]", "[2]"},
      {"\\○印○", "○印３", "○印３"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numberString);
    const std::u16string pattern =
        BuildClaimRangePattern(U(c.numberString), p.GetNumDigitMatchPtn(), p.GetNumDigitPtn());
    ASSERT_EQ(S(CRegex::CheckRegexSyntax(pattern)), "");
    CRegex re;
    EXPECT_EQ(S(re.GetFirstMatch(pattern, U(c.text))), c.found);
  }
}

// Inside an item, a number after うち, 内 or いずれか comes with those words.
TEST(NumberString, NumbersInsideAnItem) {
  const std::u16string pattern = ItemNumberPattern(testing_patterns::DefaultPatterns().GetNumDigitPtn());
  CRegex re;
  ASSERT_EQ(re.ExecuteGlobal(pattern, u"請求項１〜３のうちいずれか１項"), 3);
  EXPECT_EQ(S(re.MatchValue(0)), "１");
  EXPECT_EQ(S(re.MatchValue(1)), "３");
  EXPECT_EQ(S(re.MatchValue(2)), "うちいずれか１");
}
