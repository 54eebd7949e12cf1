/*
 * Checks the folding between full-width and half-width characters, the column count built on the
 * same character table, and the cutting of text to a number of columns. Characters outside the
 * table pass through the folding unchanged and count as two columns, even in ASCII. The expected
 * values therefore follow the table and not the general Unicode width rules.
 */
#include "foundation/strings/Width.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

TEST(Width, FoldsThroughTheTableOnly) {
  struct Case {
    std::u16string text;
    std::u16string half;  // ZenToHan
    std::u16string full;  // HanToZen
  };
  // Both expected columns come from the original text; the full-width one is not made from the
  // half-width one.
  const Case cases[] = {
      {U("（図１２）"), U("(図12)"), U("（図１２）")},
      {u"(12)", u"(12)", U("（１２）")},
      {U("Ａ－Ｂ"), U("A－B"), U("Ａ－Ｂ")},  // U+FF0D is not in the table
      {U("Ａ−Ｂ"), u"A-B", U("Ａ−Ｂ")},
      {U("〜"), u"~", U("〜")},
      {U("～"), u"~", U("～")},  // U+FF5E folds, but never comes back
      {u"~", u"~", U("〜")},
      {u"-", u"-", U("−")},  // to U+2212
      {u"'", u"'", U("’")},
      {U("’′´｀"), u"''''", U("’′´｀")},
      {U("”″"), u"\"\"", U("”″")},
      {u"\"", u"\"", U("”")},
      {u"!=:;{}|\\`", u"!=:;{}|\\`", u"!=:;{}|\\`"},  // outside the table
      {U("！＝：；｛｝｜＼＂＇"), U("！＝：；｛｝｜＼＂＇"), U("！＝：；｛｝｜＼＂＇")},
      {U("　a z"), u" a z", U("　ａ　ｚ")},
      {U("ｱア漢かな"), U("ｱア漢かな"), U("ｱア漢かな")},
      {U("＃＄％＆＾＠，．＜＞？＿＋＊／［］"), u"#$%&^@,.<>?_+*/[]", U("＃＄％＆＾＠，．＜＞？＿＋＊／［］")},
      {U("０１２３４５６７８９ＡＢＹＺａｂｙｚ"), u"0123456789ABYZabyz", U("０１２３４５６７８９ＡＢＹＺａｂｙｚ")},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(ZenToHan(c.text), c.half);
    EXPECT_EQ(HanToZen(c.text), c.full);
  }
  // Folding and widening do not restore the input: several wide forms share one narrow form, which
  // widens to just one of them.
  EXPECT_EQ(HanToZen(ZenToHan(U("～′"))), U("〜’"));
}

TEST(Width, TranslateCharsTakesTheFirstPositionInTheSource) {
  // The letter a stands at 0 and 2 in the source set; position 0 wins, so it becomes x and the z
  // is not used. The c is not in the set and stays.
  EXPECT_EQ(TranslateChars(u"abca", u"aba", u"xyz"), u"xycx");
  EXPECT_EQ(TranslateChars(u"abc", u"", u""), u"abc");
}

TEST(Width, DisplayWidthCountsTableCharactersAsOneColumn) {
  struct Case {
    std::u16string text;
    std::int64_t width;
  };
  // In the first row two table characters and one full-width digit give 1 + 1 + 2 = 4.
  const Case cases[] = {
      {U("ab１"), 4},
      {u"!", 2},  // ASCII outside the table is two columns
      {u"", 0},
      {u"\r", 2},
      {u"09AZaz'\" ()[]#$%&^@,.<>?_~+-*/", 30},
      {U("𠮷"), 4},  // two surrogate halves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(DisplayWidth(c.text), c.width);
  }
}

TEST(Width, CharWiseFormatCutsAndFillsTheMissingColumn) {
  struct Case {
    std::u16string text;
    std::int64_t n;
    int fill;
    std::u16string head;  // CharWiseFormat
    std::u16string tail;  // CharWiseFormatAlt
  };
  // The limit is n full-width characters, that is 2 * n columns. For n = 5, one a and four kana
  // fill 9 of 10 columns and a fifth kana would need 11, so one column is left over. Fill 1 puts a
  // space in front, 2 puts it behind and 0 leaves it out.
  const Case cases[] = {
      {U("あいうえおか"), 5, 2, U("あいうえお"), U("いうえおか")},
      {U("abあいうえお"), 5, 2, U("abあいうえ"), U("あいうえお")},
      {U("aあいうえお"), 5, 2, U("aあいうえ "), U("あいうえお")},
      {U("aあいうえお"), 5, 1, U(" aあいうえ"), U("あいうえお")},
      {U("aあいうえお"), 5, 0, U("aあいうえ"), U("あいうえお")},
      {U("abcあいうえ"), 5, 2, U("abcあいう "), U("bcあいうえ")},  // the last unit is measured too
      {u"abc", 5, 1, u"abc", u"abc"},  // fits: never padded
      {u"ab12345678", 3, 0, u"ab1234", u"345678"},
      {U("あいうえ"), 1, 1, U("あ"), U("え")},
      {U("あaい"), 2, 1, U(" あa"), U(" aい")},
      {U("あaい"), 2, 2, U("あa "), U("aい ")},
      {u"", 3, 1, u"", u""},
      {u"abc", 0, 1, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " n " + std::to_string(c.n) + " fill " + std::to_string(c.fill));
    // The first form keeps the start of the text and the second keeps its end, so one row can need
    // a fill in only one of them.
    EXPECT_EQ(CharWiseFormat(c.text, c.n, c.fill), c.head);
    EXPECT_EQ(CharWiseFormatAlt(c.text, c.n, c.fill), c.tail);
  }
}

}  // namespace
