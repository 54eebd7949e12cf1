// Typing a numeric-expansion format over a range, from the command and from the main menu.
#include "formats/expand/FormatExpandInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/FormatStore.h"
#include "foundation/store/IniFile.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/formats/FormatTestSupport.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;

namespace {

// Runs the whole command against a scripted UI and a kernel harness. Formats are written to the
// settings file, FormatExpandInput() reads them, shows the selector, then the range box, and types
// the result into the document. The tests read back the document events, the status line, the
// settings and the dialog transcript. The second argument tells a call by command from a call from
// the menu, which changes how the outcome is reported and whether a follow-up question is asked.
constexpr int kSelect = 232;
constexpr int kInput = 63000;
constexpr int kField = 63001;

// Claims up to 【請求項５】, 1 and 4 independent; figures up to 【図３】.
constexpr char16_t kDocument[] =
    u"【書類名】特許請求の範囲\r"
    u"【請求項１】\r　容器と蓋とを備える装置。\r"
    u"【請求項２】\r　請求項１に記載の装置。\r"
    u"【請求項３】\r　請求項１に記載の装置。\r"
    u"【請求項４】\r　容器に蓋をする方法。\r"
    u"【請求項５】\r　請求項４に記載の方法。\r"
    u"【書類名】図面\r【図１】\r【図２】\r【図３】\r";

// Writes the formats to the settings file, where the command will look for them. ASSERT_TRUE needs
// a function returning void, and a failure leaves only this helper, not the calling test.
void Store(KernelHarness& h, const std::vector<FormatEntry>& formats) {
  CIniFile ini(h.SettingsPath());
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Expand, formats));
}

// Puts formats and document in place before the command runs, since it draws on both: the list for
// the selector, the claim and figure headings for the proposed range.
KernelHarness& Prepared(KernelHarness& h, const std::vector<FormatEntry>& formats,
                        std::u16string_view document = kDocument) {
  Store(h, formats);
  h.SetCaretText(document, u"");
  return h;
}

// What the range box showed first: its prompt's field, selection and option button.
struct Asked {
  std::string text;
  // Stays false for an empty field, where start and end are both 0 and would otherwise count as a
  // full selection.
  bool wholeSelected = false;
  bool caretAtEnd = false;
  // Caption of the option button, or empty while the button is hidden.
  std::string option;
};

// Returns a step that fills `a` when the dialog runs, not when the step is made. It holds a
// reference, so `a` has to outlive the call to FormatExpandInput().
DialogStep LookAtField(Asked& a) {
  return InspectDialog([&a](DialogWindow& d) {
    const Control* f = d.GetDlgItem(kField);
    a.text = S(f->text);
    a.wholeSelected = f->selStart == 0 && f->selEnd == f->text.size() && !f->text.empty();
    a.caretAtEnd = f->selStart == f->text.size() && f->selEnd == f->text.size();
    const Control* o = d.GetDlgItem(63003);
    a.option = o->visible ? S(o->text) : "";
  });
}

// Keeps only the typing events and strips the wrapping: 9 characters of "TypeText(" in front and
// the closing bracket behind, 10 in all. A test expecting one element therefore also checks that
// everything was typed in a single call.
std::vector<std::string> Typed(const KernelHarness& h) {
  std::vector<std::string> typed;
  for (const std::string& e : h.DocumentEvents())
    if (e.rfind("TypeText(", 0) == 0) typed.push_back(e.substr(9, e.size() - 10));
  return typed;
}

}  // namespace

TEST(FormatExpandInput, ClaimHeadingsFollowTheLastClaimInOneUndoStep) {
  KernelHarness h;
  Prepared(h, {{u"【請求項<n>】\r", u"", u"請求項見出し"}});
  ScriptedUi ui;
  Asked asked;
  ui.Answer(kSelect, u"#1");
  ui.Answer(kInput, {LookAtField(asked), SetItemText(kField, u"6-8"), ClickId(IDOK)});
  FormatExpandInput(h.Api(), true);
  EXPECT_TRUE(ui.Errors().empty());
  // The last claim in the document is 5, so the proposal starts at 6 and leaves the end open, with
  // the caret placed to type it.
  EXPECT_EQ(asked.text, "6-");
  EXPECT_TRUE(asked.caretAtEnd);
  EXPECT_EQ(asked.option, "");
  // ElementsAre fixes the order as well as the content: the record opens before the selection is
  // touched and closes after the typing, so one undo takes back all three headings.
  EXPECT_THAT(h.DocumentEvents(),
              ElementsAre("UndoRecordStart(vn入力[フォーマット数値展開])", "SelectionExpand(0, 0)",
                          "TypeText(【請求項６】\r【請求項７】\r【請求項８】\r)", "UndoRecordEnd()"));
  // A call by command reports in the status line, and no message box is queued for it in this
  // test.
  EXPECT_EQ(S(h.Status()), S(LoadMessage(145, u"exf", u"6-8", u"請求項見出し")));
  EXPECT_THAT(S(h.Status()), HasSubstr("コマンド文字列「exf」が認識され"));
  // The choice is stored as a position counted from 1.
  EXPECT_EQ(S(CIniFile(h.SettingsPath()).GetString(u"Option", u"LastSelExpFmt", u"")), "1");
}

// A body without a placeholder is repeated. A single number is a count, so "3" means three copies;
// "3,3" also gives three and is reported as 3. A range gives one copy for each number, so "2-4"
// yields three and is reported by message 145 with the range as typed.
TEST(FormatExpandInput, TheCountPromptRepeatsOrExpands) {
  struct Case {
    const char* typed;
    std::size_t copies;
    int message;
    const char* amount;
  };
  const Case cases[] = {
      {"3", 3, 154, "3"}, {"1", 1, 154, "1"}, {"3,3", 3, 154, "3"}, {"2-4", 3, 145, "2-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    KernelHarness h;
    Prepared(h, {{u"段落\r", u"", u"段落"}});
    ScriptedUi ui;
    Asked asked;
    ui.Answer(kSelect, u"");
    ui.Answer(kInput, {LookAtField(asked), SetItemText(kField, testing_text::U(c.typed)), ClickId(IDOK)});
    FormatExpandInput(h.Api(), true);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(asked.text, "");
    // One joined string, because the copies must arrive in a single typing call.
    std::u16string expected;
    for (std::size_t i = 0; i < c.copies; ++i) expected += u"段落\r";
    EXPECT_THAT(Typed(h), ElementsAre(S(expected)));
    EXPECT_EQ(S(h.Status()), S(LoadMessage(c.message, u"exf", testing_text::U(c.amount), u"段落")));
  }
}

TEST(FormatExpandInput, AHugeCountIsRefusedAndAskedAgain) {
  KernelHarness h;
  Prepared(h, {{u"段落\r", u"", u"段落"}});
  ScriptedUi ui;
  Asked second;
  ui.Answer(kSelect, u"");
  // Two answers are queued for the range box, one for each time it opens. The first exceeds the
  // limit of 10000, so an error box comes between them.
  ui.Answer(kInput, u"63001=999999999|OK");
  ui.Answer(61000, u"OK");
  ui.Answer(kInput, {LookAtField(second), SetItemText(kField, u"2"), ClickId(IDOK)});
  FormatExpandInput(h.Api(), true);
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(),
              Contains("msgbox: フォーマットの数値展開入力 | 出力回数には10000以下の数を指定して下さい。 | OK*, ヘルプ -> OK (1)"));
  // The refused text is offered again, wholly selected, so that typing replaces it.
  EXPECT_EQ(second.text, "999999999");
  EXPECT_TRUE(second.wholeSelected);
  EXPECT_THAT(Typed(h), ElementsAre("段落\r段落\r"));
}

TEST(FormatExpandInput, TheProposalFollowsThePlaceholder) {
  struct Case {
    const char16_t* body;
    const char* text;
    bool selected;
    const char* option;
    // Null for the proposal that has no end: "1-" is only looked at, and the box is cancelled.
    const char* typed;  // after confirming the proposal
  };
  const Case cases[] = {
      {u"図<fn>", "1-3", true, "", "図１図２図３"},
      {u"請求項<cn>", "1-5", true, "独立請求項のみ(&I)", "請求項１請求項２請求項３請求項４請求項５"},
      // The copies carry the numbers typed, not the claim numbers.
      {u"第<cin>の観点", "1-2", true, "", "第１の観点第２の観点"},
      {u"（<n>）", "1-", false, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.body));
    KernelHarness h;
    Prepared(h, {{c.body, u"", u"f"}});
    ScriptedUi ui;
    Asked asked;
    ui.Answer(kSelect, u"");
    ui.Answer(kInput, {LookAtField(asked), ClickId(c.typed ? IDOK : IDCANCEL)});
    // A call from the menu reports the finished input in a message box, which needs an answer of
    // its own. Nothing is reported after Cancel, so nothing is queued then.
    if (c.typed) ui.Answer(61000, u"OK");
    FormatExpandInput(h.Api(), false);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(asked.text, c.text);
    EXPECT_EQ(asked.wholeSelected, c.selected);
    EXPECT_EQ(asked.option, c.option);
    if (c.typed) EXPECT_THAT(Typed(h), ElementsAre(c.typed));
    else EXPECT_THAT(Typed(h), IsEmpty());
  }
}

// 63003 is the option button. Clicking it puts the independent claims 1 and 4 into the field in
// place of the proposed 1-5, and OK then expands just those two numbers.
TEST(FormatExpandInput, TheOptionButtonWritesTheIndependentClaims) {
  KernelHarness h;
  Prepared(h, {{u"請求項<cn>、", u"", u"f"}});
  ScriptedUi ui;
  ui.Answer(kSelect, u"");
  ui.Answer(kInput, u"#63003|OK");
  ui.Answer(61000, u"OK");
  FormatExpandInput(h.Api(), false);
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(Typed(h), ElementsAre("請求項１、請求項４、"));
  EXPECT_THAT(ui.TranscriptLines(),
              Contains(HasSubstr("数値の範囲〈1,4〉に従って、フォーマット《f》を展開して入力しました。")));
}

TEST(FormatExpandInput, ParagraphNumbersOfferRenumberingOnlyFromTheMenu) {
  // The starting set's entry 01, as the installer writes it.
  FormatEntry paragraph;
  {
    // A harness of its own, so the starting settings serve only to obtain the entry and do not
    // reach the cases below.
    KernelHarness h;
    CIniFile ini(h.SettingsPath());
    testing_formats::WriteStartingSettings(ini);
    paragraph = ReadFormatList(ini, FormatSection::Expand).at(0);
  }
  // The transcript lines below contain this name, so the test stops if the first entry is a
  // different one.
  ASSERT_EQ(S(paragraph.Name), "段落番号");
  const struct {
    const char* name;
    bool fromCommand;
    // Null when no question is expected, and then no answer is queued.
    const char16_t* answer;
    // Yes leaves a follow-up command in the kernel state for the renumbering. After No, or in a
    // call by command, the state holds none.
    const char* next;
  } cases[] = {
      {"menu, Yes", false, u"はい", "@||@Code=2006@||@MsgOut=True@||@"},
      {"menu, No", false, u"いいえ", ""},
      {"command: nothing asked", true, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    Prepared(h, {paragraph});
    ScriptedUi ui;
    ui.Answer(kSelect, u"");
    ui.Answer(kInput, u"63001=3|OK");
    if (c.answer) ui.Answer(61000, c.answer);
    FormatExpandInput(h.Api(), c.fromCommand);
    EXPECT_TRUE(ui.Errors().empty());
    std::u16string three;
    for (int i = 0; i < 3; ++i) three += paragraph.Text;
    EXPECT_THAT(Typed(h), ElementsAre(S(three)));
    EXPECT_EQ(S(h.Api().State().NextCommand), c.next);
    if (c.answer) {
      EXPECT_THAT(ui.TranscriptLines(),
                  Contains("msgbox: フォーマットの出力 | フォーマット《段落番号》を3回繰り返して入力しました。 /  / "
                           "展開フォーマットには段落番号が含まれていました。段落番号の振直しも行いますか？ | はい*, いいえ -> " +
                           std::string(c.answer[0] == u'は' ? "はい (6)" : "いいえ (7)")));
    }
  }
}

// Each case ends before any text is typed, and none queues an answer for the range box, because
// the command has to stop earlier.
TEST(FormatExpandInput, StopsWithoutTyping) {
  const struct {
    const char* name;
    std::vector<FormatEntry> formats;
    std::u16string document;
    // Dialog id and answer, queued in the order in which the dialogs are expected.
    std::vector<std::pair<int, std::u16string>> answers;
    const char* shown;  // a transcript line that must appear
  } cases[] = {
      {"no format stored, the manager declined", {}, kDocument, {{61000, u"いいえ"}},
       "msgbox: フォーマットの数値展開入力 | 数値展開入力用フォーマットは１つも登録されていません。 / "
       "フォーマット管理ダイアログを表示しますか？ | はい*, いいえ -> いいえ (7)"},
      {"no format stored, the manager opened", {}, kDocument, {{61000, u"はい"}, {227, u"#2"}},
       "dialog: 227 数値展開入力用フォーマットの管理 -> 2 変更をキャンセル"},
      {"a repeated claim number with <cin>", {{u"第<cin>の観点", u"", u"観点"}},
       u"【請求項１】\r　装置。\r【請求項２】\r　方法。\r【請求項２】\r　装置。\r", {{kSelect, u""}, {61000, u"OK"}},
       "msgbox:  | 　数値展開フォーマット《観点》には「<cin>」（独立請求項の番号を意味）が含まれています。 / "
       "　しかし、複数の【請求項２】が文書中に検出されたために、独立請求項のカウントができません。入力を中止しました。"
       " | OK* -> OK (1)"},
      {"Cancel in the selector", {{u"<n>", u"", u"f"}}, kDocument, {{kSelect, u"#2"}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    Prepared(h, c.formats, c.document);
    ScriptedUi ui;
    for (const auto& [id, line] : c.answers) ui.Answer(id, line);
    FormatExpandInput(h.Api(), true);
    // The message shows the first UI error on failure. The condition keeps the index from being
    // applied to an empty list.
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
    EXPECT_THAT(Typed(h), IsEmpty());
    if (c.shown) {
      EXPECT_THAT(ui.TranscriptLines(), Contains(c.shown));
    }
  }
}

// The selector's choice is saved as soon as it is confirmed. Cancelling the range box afterwards
// types nothing, yet the new position stays stored.
TEST(FormatExpandInput, TheChoiceIsKeptBeforeTheRangeQuestion) {
  KernelHarness h;
  Prepared(h, {{u"A<n>", u"", u"甲"}, {u"B<n>", u"", u"乙"}});
  // Stored position 2 must show up as row 1 in the selector.
  h.SetSetting(u"Option", u"LastSelExpFmt", u"2");
  ScriptedUi ui;
  int preselected = -2;
  ui.Answer(kSelect, {InspectDialog([&](DialogWindow& d) { preselected = d.GetDlgItem(289)->curSel; }),
                      SelectIndex(289, 0), ClickId(IDOK)});
  ui.Answer(kInput, u"#2");
  FormatExpandInput(h.Api(), true);
  EXPECT_EQ(preselected, 1);
  // Opens the settings file anew, so the value read is the one actually written.
  EXPECT_EQ(S(CIniFile(h.SettingsPath()).GetString(u"Option", u"LastSelExpFmt", u"")), "1");
  EXPECT_THAT(Typed(h), IsEmpty());
}

// Entries 01 and 02 come from the normal writer and 04 is added by hand, which leaves 03 missing.
// Reading stops at the gap, so 04 never becomes a row.
TEST(FormatExpandInput, OnlyTheEntriesBeforeAGapAreOffered) {
  KernelHarness h;
  Prepared(h, {{u"A<n>", u"", u"甲"}, {u"B<n>", u"", u"乙"}});
  h.SetSetting(u"Format_Expand", u"0401", u"D<n>");
  h.SetSetting(u"Format_Expand", u"04n", u"丁");
  ScriptedUi ui;
  std::vector<std::u16string> rows;
  ui.Answer(kSelect, {InspectDialog([&](DialogWindow& d) { rows = d.GetDlgItem(289)->items; }), ClickId(IDCANCEL)});
  FormatExpandInput(h.Api(), true);
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"甲", u"乙"}));
}
