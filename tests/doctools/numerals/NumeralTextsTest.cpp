// The number at the start of a numeral, its slide, the split of groups, classes and reports.
#include "doctools/numerals/NumeralTexts.h"

#include <gtest/gtest.h>

#include "doctools/numerals/SlideAndMark.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// A row goes through three functions at once: SlideNumeralText gives the moved text, NumeralValue
// the number read, and NumeralInRange the digits it judged. The sign and the new digits take the
// width of the first digit, so １2 slid by 5 becomes １７ although its second digit was half-width.
// Whatever follows the digits stays, as the ａ in １０ａ.
TEST(NumeralTexts, ValueAndSlide) {
  const struct {
    const char* text;
    std::int64_t from, to, increment;
    // A number inside from..to, both ends included, has increment added to it: 10 in 10..30 with 5
    // gives 15. Outside the range the text comes back unchanged.
    const char* slid;  // SlideNumeralText over from..to
    std::int64_t value;  // NumeralValue, -1 for none
  } rows[] = {
      {"１０ａ", 10, 30, 5, "１５ａ", 10},
      {"12'", 10, 30, 5, "17'", 12},
      {"１2", 10, 30, 5, "１７", 12},          // the first character decides the width
      {"3", 1, 9, -5, "-2", 3},
      {"３", 1, 9, -5, "−２", 3},              // full-width minus
      {"９", 1, 9, 5, "１４", 9},
      {"４０", 10, 30, 5, "４０", 40},          // out of range: unchanged
      {"ａ１", 1, 9, 5, "ａ１", -1},            // no leading digit: never touched
      {"Ａ", 1, 9, 5, "Ａ", -1},
      {"999999999999999999", 1, 9999, 1, "999999999999999999", 999999999999999999},
      // More than 18 digits: never read, never slid (the value would not fit).
      {"1234567890123456789", 1, 9999, 1, "1234567890123456789", -1},
      {"０００００００００００００００００００１", 1, 9, 1, "０００００００００００００００００００１", -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const std::u16string text = U(r.text);
    EXPECT_EQ(S(SlideNumeralText(text, false, r.from, r.to, r.increment)), r.slid);
    const auto value = NumeralValue(text);
    // NumeralValue returns an empty optional when no number can be read. The rows write that as
    // -1, which cannot clash with a real value because none of them starts with a minus sign.
    EXPECT_EQ(value.value_or(-1), r.value);
    std::u16string digits;
    if (value) {
      // With the all-numbers flag set, the bounds 0 and 0 play no part, so the answer depends on
      // whether a leading number can be read.
      EXPECT_TRUE(NumeralInRange(text, true, 0, 0, digits));
      // The digits handed back are just the leading run: for １０ａ two characters, the same length
      // as NumeralLeadingDigits gives.
      EXPECT_EQ(digits.size(), NumeralLeadingDigits(text).size());
    } else {
      // A text without a readable number fails even with all numbers chosen, and the digits stay
      // empty. A run of more than 18 digits counts as unreadable here too.
      EXPECT_FALSE(NumeralInRange(text, true, 0, 0, digits));
      EXPECT_TRUE(digits.empty());
    }
  }
  // All numbers slide whatever the range says; an 18-digit number still moves.
  EXPECT_EQ(S(SlideNumeralText(u"４０", true, 10, 30, 5)), "４５");
  // The limit of 18 digits applies to what is read, not to the result: adding 1 gives 19 digits,
  // which still fit in a signed 64-bit integer.
  EXPECT_EQ(S(SlideNumeralText(u"999999999999999999", true, 0, 0, 1)), "1000000000000000000");
}

// A hit of the group pattern is cut into its single numerals, with positions in the document and
// not in the group. In １０ａ、１０ｂ starting at 100, the first numeral takes three code units and the
// separator one, so the second begins at 104.
TEST(NumeralTexts, SplitNumeralGroup) {
  const std::u16string single = testing_patterns::DefaultPatterns().GetFugouMatchPtn();
  const struct {
    const char* group;
    std::vector<std::pair<std::int64_t, const char*>> parts;  // position, text
  } rows[] = {
      {"１０ａ", {{100, "１０ａ"}}},                          // a single numeral is the hit itself
      {"１０ａ、１０ｂ", {{100, "１０ａ"}, {104, "１０ｂ"}}},
      {"１０及び２０", {{100, "１０"}, {104, "２０"}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.group);
    MatchRec hit;
    // The second argument is the length of the hit in code units, not the position where it ends.
    hit.Set(100, static_cast<std::int64_t>(U(r.group).size()), U(r.group));
    const MatchRecList parts = SplitNumeralGroup(hit, single);
    ASSERT_EQ(parts.Count(), static_cast<std::int64_t>(r.parts.size()));
    for (std::size_t i = 0; i < r.parts.size(); ++i) {
      const MatchRec& p = parts.ItemAt(static_cast<std::int64_t>(i));
      EXPECT_EQ(p.Begin, r.parts[i].first);
      EXPECT_EQ(S(p.Text), r.parts[i].second);
      // End holds a length in the parts as well. The part that begins at 104 in １０及び２０ has End 2,
      // not 106.
      EXPECT_EQ(p.End, static_cast<std::int64_t>(p.Text.size()));
    }
  }
  MatchRec hit;
  hit.Set(0, 2, u"１０");
  EXPECT_EQ(SplitNumeralGroup(hit, u"(").Count(), 0);  // a pattern that does not compile finds nothing
}

// A number inside the range moves. One outside it is a conflict if the moved range, from +
// increment to to + increment, covers it, because a moved number could then become equal to it.
// With 10..30 and 5 the moved range is 15..35, so 31 to 35 conflict and 36 does not.
TEST(SlideAndMark, ClassesAndTheMovedRange) {
  using C = SlideClass;
  const struct {
    const char* note;
    bool all;
    // An increment of 0 leaves the moved range equal to the range itself, so a number outside one
    // is outside the other and no conflict can arise.
    std::int64_t from, to, increment, value;
    C expected;
  } rows[] = {
      {"in range", false, 10, 30, 5, 10, C::InRange},
      {"all numbers", true, 10, 30, 5, 99, C::InRange},
      {"below", false, 10, 30, 5, 9, C::OutOfRange},
      {"moved range starts after to", false, 10, 30, 5, 31, C::Conflict},
      {"moved range ends at to + increment", false, 10, 30, 5, 35, C::Conflict},
      {"beyond it", false, 10, 30, 5, 36, C::OutOfRange},
      {"moving far up", false, 10, 20, 100, 115, C::Conflict},
      {"not yet", false, 10, 20, 100, 109, C::OutOfRange},
      {"moving down ends before from", false, 10, 30, -5, 9, C::Conflict},
      {"moving down starts at from + increment", false, 10, 30, -5, 5, C::Conflict},
      {"below it", false, 10, 30, -5, 4, C::OutOfRange},
      {"marking cannot conflict", false, 10, 30, 0, 31, C::OutOfRange},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    SlideChoice c;
    c.AllNumbers = r.all;
    c.From = r.from;
    c.To = r.to;
    c.Increment = r.increment;
    EXPECT_EQ(ClassifyNumber(r.value, c), r.expected);
  }
  // Without a number there is nothing to compare, so the class is None before the choice matters.
  EXPECT_EQ(ClassifyNumber(std::nullopt, SlideChoice{}), C::None);
}

// The message is put together from pieces picked by the tally and the choice. An increment of 0
// switches caption and wording from replacing to marking, and a colour is named just where the
// tally has something in it.
TEST(SlideAndMark, ReportPieces) {
  const struct {
    const char* note;
    // The counts are, in order: found, in range, zero or less after the slide, out of range, and
    // conflicting. The third is part of the second and the fifth part of the fourth, so {5, 2, 0,
    // 3, 1} means two replaced and three left, one of those three in conflict.
    SlideTally tally;
    bool all;
    std::int64_t increment;
    bool highlight;
    bool selection;
    const char* text;
  } rows[] = {
      {"nothing in range", {7, 0, 0, 3, 1}, false, 5, true, false,
       "文書中から符号が7箇所見つかりましたが、指定された範囲を満たす符号は１つも検出できず、置換えは行われませんでした。"},
      {"all numbers in the selection", {4, 4, 0, 0, 0}, true, 5, true, true,
       "符号の置換えが完了しました。\r選択範囲の中から4箇所の符号が検出され、すべての箇所の符号を置き換えました（黄でマーク）。"},
      {"some at zero or less", {4, 3, 1, 0, 0}, false, -5, true, false,
       "符号の置換えが完了しました。\r文書中から4箇所の符号が検出され、指定された範囲を満たす3箇所の符号を置き換えました（黄と緑でマーク）。"
       "\r\r ※ 置換えの結果、ゼロ又はマイナスとなってしまった符号（1箇所）がありました（特に緑でマーク）。"},
      {"all at zero or less", {2, 2, 2, 0, 0}, false, -5, true, false,
       "符号の置換えが完了しました。\r文書中から2箇所の符号が検出され、指定された範囲を満たす2箇所の符号を置き換えました。"
       "\r\r ※ 置き換えた箇所すべてがゼロ又はマイナスの符号となってしまいました（緑でマーク）。"},
      {"no highlight", {2, 2, 0, 0, 0}, false, 5, false, false,
       "符号の置換えが完了しました。\r文書中から2箇所の符号が検出され、指定された範囲を満たす2箇所の符号を置き換えました。"},
      {"marking", {3, 1, 0, 0, 0}, false, 0, true, false,
       "符号のマークが完了しました。\r文書中から3箇所の符号が検出され、指定された範囲を満たす1箇所の符号をマークしました（黄でマーク）。"},
      {"grey only", {3, 1, 0, 2, 0}, false, 5, true, false,
       "符号の置換えが完了しました。\r文書中から3箇所の符号が検出され、指定された範囲を満たす1箇所の符号を置き換えました（黄でマーク）。"
       "\r\r ※ 指定された範囲外のため、置き換えなかった符号（2箇所）がありました（灰でマーク）。"},
      {"grey and red", {5, 2, 0, 3, 1}, false, 5, true, false,
       "符号の置換えが完了しました。\r文書中から5箇所の符号が検出され、指定された範囲を満たす2箇所の符号を置き換えました（黄でマーク）。"
       "\r\r ※ 指定された範囲外のため、置き換えなかった符号（3箇所）がありました（灰と赤でマーク）。"
       "\r また、範囲外の符号のうち、置換え後の番号に干渉する符号（1箇所）を検出しました（特に赤でマーク）。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    SlideChoice c;
    c.AllNumbers = r.all;
    c.Increment = r.increment;
    c.Highlight = r.highlight;
    const SlideReport report = BuildSlideReport(NumeralSlideKind(), r.tally, c, r.selection);
    EXPECT_EQ(S(report.Text), r.text);
    EXPECT_EQ(S(report.Caption), r.increment == 0 ? "符号のマーク" : "符号の置換え");
  }
}
