// The filing-character check: the permitted set, what a text holds outside it, the report and the command.
#include "doctools/FilingChars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

// Tests the filing-character check from the single code unit up to the command. IsFilingChar
// decides on one unit, FindUnusableFilingChars gathers the findings of a text, FilingCharReport
// turns them into the message, and CheckFilingChars applies this to a document, showing the
// message and possibly leaving a search macro in NextCommand. Two kinds of finding are kept apart:
// unusable characters, which are counted and have to be replaced, and the marks ▲ and ▼, which
// IsFilingChar permits but the findings list separately.
TEST(FilingChars, TheSetHoldsItsCharactersOnceEachAllInOneCodeUnit) {
  const std::u16string set = BuildFilingCharSet();
  EXPECT_EQ(set.size(), 6976u);
  // A std::set drops duplicates, so an equal size shows that no character is listed twice.
  EXPECT_EQ(std::set<char16_t>(set.begin(), set.end()).size(), 6976u);
  for (const char16_t c : set) {
    // A unit from D800 to DFFF would be half of a surrogate pair and not a character.
    EXPECT_TRUE(c < 0xD800 || c > 0xDFFF) << static_cast<int>(c);
    EXPECT_TRUE(IsFilingChar(c)) << static_cast<int>(c);
  }
  int permitted = 0;
  // The loop above shows that the set's members are permitted; counting over all 65,536 units
  // shows that nothing else is. The counter is a char32_t because a char16_t would wrap from
  // 0xFFFF to 0 and never end the loop.
  for (char32_t c = 0; c <= 0xFFFF; ++c) permitted += IsFilingChar(static_cast<char16_t>(c)) ? 1 : 0;
  EXPECT_EQ(permitted, 6976);
}

TEST(FilingChars, ControlCharactersAsciiAndTheFixedCells) {
  // Where two Unicode characters compete for one cell, both are listed, so a swap of the two fails
  // twice: 301C has to be in and FF5E out.
  const struct {
    char16_t c;
    bool permitted;
    const char* what;
  } cases[] = {
      {u'\t', true, "TAB"}, {u'\v', true, "VT, manual line break"}, {u'\f', true, "FF, page break"},
      {u'\r', true, "CR, paragraph mark"}, {u'\n', false, "LF"}, {0x0007, false, "BEL (Word's cell mark)"},
      {0x0000, false, "NUL"}, {0x001F, false, "unit separator"}, {u' ', true, "space"}, {u'~', true, "tilde"},
      {0x007F, false, "DEL"},
      // Row 1 and 2 cells fixed to one form, the other form outside.
      {0x203E, true, "1-17 overline"}, {0xFFE3, false, "1-17 full-width macron"},
      {0x2014, true, "1-29 em dash"}, {0x2015, false, "1-29 horizontal bar"},
      {0xFF3C, true, "1-32 full-width reverse solidus"},
      {0x301C, true, "1-33 wave dash"}, {0xFF5E, false, "1-33 full-width tilde"},
      {0x2016, true, "1-34 double vertical line"}, {0x2225, false, "1-34 parallel to"},
      {0x2212, true, "1-61 minus sign"}, {0xFF0D, false, "1-61 full-width hyphen-minus"},
      {0x00A5, true, "1-79 yen sign"}, {0xFFE5, false, "1-79 full-width yen sign"},
      {0x00A2, true, "1-81 cent sign"}, {0xFFE0, false, "1-81 full-width cent sign"},
      {0x00A3, true, "1-82 pound sign"}, {0xFFE1, false, "1-82 full-width pound sign"},
      {0x25A0, false, "2-3 black square"}, {0x00AC, true, "2-44 not sign"},
      {0xFFE2, false, "2-44 full-width not sign"}, {0x25EF, false, "2-94 large circle"},
      {0x25B2, true, "2-5 black up-pointing triangle"}, {0x25BC, true, "2-7 black down-pointing triangle"},
      // Rows 3-8, the kanji rows and their last cell; what lies outside them.
      {u'Ａ', true, "full-width A"}, {u'ぁ', true, "hiragana"}, {u'ヶ', true, "katakana"}, {u'Ω', true, "Greek"},
      {u'Я', true, "Cyrillic"}, {u'╂', true, "box drawing, row 8's last"}, {u'亜', true, "16-1"},
      {u'熙', true, "84-6, the last cell"}, {u'①', false, "circled digit (row 13)"},
      {u'㈱', false, "parenthesised ideograph (row 13)"}, {u'ｱ', false, "half-width katakana"},
      {u'髙', false, "a kanji outside the standard"}, {0xD842, false, "a high surrogate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsFilingChar(c.c), c.permitted);
  }
}

TEST(FilingChars, FindingsArePerCharacterInDocumentOrder) {
  // Unusable keeps repeats and Distinct drops them: ①あ①い㈱ gives ①①㈱ with 3 occurrences, and ①㈱.
  // Marks come out as ▲▼ even when the text has ▼ first, so they do not follow the document's
  // order, and they add nothing to the count.
  const struct {
    const char* name;
    std::u16string text;
    std::u16string unusable;
    std::int64_t occurrences;
    std::u16string distinct;
    std::u16string marks;
  } cases[] = {
      {"nothing", u"", u"", 0, u"", u""},
      {"permitted only", u"装置１０の〜\r\t", u"", 0, u"", u""},
      {"two circled digits and one company mark", u"①あ①い㈱", u"①①㈱", 3, u"①㈱", u""},
      {"marks only", u"▼あ▲", u"", 0, u"", u"▲▼"},
      {"square, circled digit, down mark", u"■a①b▼", u"■①", 2, u"■①", u"▼"},
      // 𠀋 (U+2000B) and 𠂉 (U+20089) share their high surrogate D840.
      {"characters outside the BMP are one each", u"𠀋x𠂉𠀋", u"𠀋𠂉𠀋", 3, u"𠀋𠂉", u""},
      {"a lone surrogate is a character of its own", std::u16string(u"a\xD840" u"b\xDC0B"),
       std::u16string(u"\xD840\xDC0B"), 2, std::u16string(u"\xD840\xDC0B"), u""},
      {"LF and BEL are reported", u"a\nb\x07", u"\n\x07", 2, u"\n\x07", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FilingCharFindings f = FindUnusableFilingChars(c.text);
    EXPECT_EQ(S(f.Unusable), S(c.unusable));
    EXPECT_EQ(f.Occurrences, c.occurrences);
    // Compared as raw UTF-16, so a lone surrogate is matched without passing through a conversion.
    EXPECT_EQ(f.Distinct, c.distinct);
    EXPECT_EQ(S(f.Marks), S(c.marks));
  }
}

TEST(FilingChars, TheReportCountsOccurrencesAndNamesTheMarks) {
  // The number given is that of the occurrences, 3, while the list names ① once.
  EXPECT_EQ(S(FilingCharReport(FindUnusableFilingChars(u"①①㈱"))),
            "手続書類で使用できる文字のチェックが完了しました。\r"
            "現在のWord文書から、書類で使用できない以下の文字を3箇所検出しました；\r\r"
            "　①㈱\r\r他の文字に置き換える必要があります。");
  EXPECT_EQ(S(FilingCharReport(FindUnusableFilingChars(u""))),
            "手続書類で使用できる文字のチェックが完了しました。\r"
            "現在のWord文書で、書類で使用できない文字は検出しませんでした。");
  // With nothing unusable the notice about the marks begins with なお; after a list of unusable
  // characters, as in the last check, it begins with また.
  EXPECT_EQ(S(FilingCharReport(FindUnusableFilingChars(u"▲▼"))),
            "手続書類で使用できる文字のチェックが完了しました。\r"
            "現在のWord文書で、書類で使用できない文字は検出しませんでした。\r\r"
            "なお、置換え規則でしか用いることができない文字「▲▼」を検出しましたので、確認して下さい。");
  EXPECT_THAT(S(FilingCharReport(FindUnusableFilingChars(u"■①▼"))),
              HasSubstr("を2箇所検出しました；\r\r　■①\r\r他の文字に置き換える必要があります。\r\r"
                        "また、置換え規則でしか用いることができない文字「▼」を検出しましたので"));
}

TEST(FilingChars, TheCommandSearchesOnlyWhenMarksOccur) {
  // The bracket holds the distinct unusable characters followed by the marks, so ■あ①い▼ becomes
  // [■①▼]. Without a mark neither the selection nor NextCommand is touched, even when unusable
  // characters were found. A document that holds just its paragraph mark counts as empty.
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> events;
    const char* next;  // NextCommand after the call
    const char* box;   // part of the message box's transcript line
  } cases[] = {
      {"an empty document is refused without a caption", "\r", {}, "before",
       "msgbox:  | 文書に何も入力されていない状態では、手続書類で使用できる文字のチェックを行うことができません。"},
      {"marks: the Word side searches from the start", "■あ①い▼\r", {"SelectionHome()"}, "VBA_FindWildCard[■①▼]",
       "msgbox: 使用可能文字のチェック | 手続書類で使用できる文字のチェックが完了しました。"},
      {"marks alone give an empty list", "▲と▼\r", {"SelectionHome()"}, "VBA_FindWildCard[▲▼]", "なお、"},
      {"unusable characters without marks: no search", "①\r", {}, "before", "を1箇所検出しました"},
      {"a pair outside the BMP stays whole in the search", "𠀋▲\r", {"SelectionHome()"}, "VBA_FindWildCard[𠀋▲]",
       "を1箇所検出しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    // A known value beforehand tells a NextCommand that was left alone from one that was cleared.
    h.Api().State().NextCommand = u"before";
    h.SetCaretText(u"", U(c.text));
    // One answer is enough, because the refusal and the report each come as a single box.
    ui.Answer(61000, u"OK");
    CheckFilingChars(h.Api());
    EXPECT_THAT(h.DocumentEvents(), testing::ElementsAreArray(c.events));
    EXPECT_EQ(S(h.Api().State().NextCommand), c.next);
    // This is an ASSERT because the next line reads element 0, which an empty transcript would not
    // have.
    ASSERT_EQ(ui.TranscriptLines().size(), 1u);
    EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr(c.box));
    EXPECT_THAT(ui.Errors(), IsEmpty());
  }
}
