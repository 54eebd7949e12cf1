/*
 * Tests the helpers that look at the end of a text for an abbreviation just begun, an ordinal or a
 * demonstrative, and return the part found, or an empty string when the text ends otherwise.
 */
#include "recognition/ede/EdeCaretHelpers.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

TEST(EdeGetNotFugouButElmTail, BeginningOfAnAbbreviation) {
  struct Case {
    const char* text;
    const char* tail;
    // The known abbreviations that begin with the tail.
    const char* words;  // joined with ","
  };
  const Case cases[] = {
      {"制御ＣＰ", "ＣＰ", "ＣＰＵ"},
      {"ドライバＩ", "Ｉ", "Ｉ／Ｆ,Ｉ／Ｏ,ＩＣ"},  // the EDE parameter's ＩＣ comes last
      {"Ｌ", "Ｌ", "ＬＣＤ,ＬＳＩ"},
      {"部材", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BstrList words;
    // An old entry shows that the list is emptied on every call, even when no tail is found.
    words.Add(u"stale");
    EXPECT_EQ(S(EdeGetNotFugouButElmTail(DefaultPatterns(), U(c.text), words)), c.tail);
    EXPECT_EQ(S(words.Join(u",")), c.words);
  }
}

TEST(EdeCaretHelpers, OrdinalsAndDemonstrativesAtTheEnd) {
  // The last column is narrower than the one before: 前記 and 上述の count as demonstratives but not
  // there. その部材 gives nothing, since その is not at the end.
  struct Case {
    const char* text;
    const char* dai;
    const char* shijigo;
    const char* close;
  };
  const Case cases[] = {
      {"部材の第２", "第２", "", ""},
      {"第１０", "第１０", "", ""},
      {"第三", "第三", "", ""},
      {"前記", "", "前記", ""},
      {"上述の", "", "上述の", ""},
      {"当該", "", "当該", "当該"},
      {"この", "", "この", "この"},
      {"その部材", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(EdeGetDaiString(DefaultPatterns(), U(c.text))), c.dai);
    EXPECT_EQ(S(EdeGetShijigoString(DefaultPatterns(), U(c.text))), c.shijigo);
    EXPECT_EQ(S(EdeMatchShijigoClose(DefaultPatterns(), U(c.text))), c.close);
  }
}
