/*
 * Pins down three small text helpers: one keeps only what stands in front of an abbreviation, one
 * tests for a leading dash mark, and one returns the first match of a regular expression. The last
 * answers with empty text both when nothing matches and when the pattern does not compile.
 */
#include "recognition/ede/EdeMatchHelpers.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

TEST(EdeStripNotFugouButElm, KeepsTheGroupInFrontOfAnAbbreviation) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The number behind the abbreviation goes with it: of １０ＣＰＵ２０ only １０ is left.
  const Case cases[] = {
      {"１０ＣＰＵ２０", "１０"},
      {"ＣＰＵ２０", ""},
      {"１０、２０", "１０、２０"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(EdeStripNotFugouButElm(DefaultPatterns(), U(c.text))), c.expected);
  }
}

TEST(EdeStartsWithDash, EveryDashMarkAndNothingElse) {
  for (const char16_t dash : DefaultPatterns().GetDashPtn()) {
    EXPECT_TRUE(EdeStartsWithDash(DefaultPatterns(), std::u16string(1, dash) + u"1")) << int(dash);
  }
  // The mark is second here, and only the first character counts.
  EXPECT_FALSE(EdeStartsWithDash(DefaultPatterns(), U("１’")));
  EXPECT_FALSE(EdeStartsWithDash(DefaultPatterns(), u""));
}

TEST(RegexFirstMatchText, GlobalOrNotGivesTheFirstMatch) {
  for (const bool global : {false, true}) {
    EXPECT_EQ(S(RegexFirstMatchText(u"a12b345", u"\\d+", global)), "12");
    EXPECT_EQ(S(RegexFirstMatchText(u"abc", u"\\d+", global)), "");
    EXPECT_EQ(S(RegexFirstMatchText(u"abc", u"(", global)), "");  // does not compile
  }
}
