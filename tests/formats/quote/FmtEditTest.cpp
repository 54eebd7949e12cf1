// The claim and figure format editor (dialog 201) on its own.
#include "formats/quote/FmtEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::Contains;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// Runs the format editor as a real modal dialog under ScriptedUi and checks what the user would
// see and what comes back. A test queues the steps for dialog 201, and for message box 61000 where
// one is expected, then fills the editor through Prepare and calls DoModal, which plays the steps.
// Inspection steps look at the controls while the dialog is still open; the result code and the
// two texts are read from the editor object afterwards. The queueing must come before DoModal,
// because that call returns only once the dialog has closed.
constexpr int kText = CFmtEdit::kFormatText;
constexpr int kDrive = CFmtEdit::kDriveString;

// The first letter of kindAndNumber picks the placeholder set, while the whole string goes to the
// editor: "c03" loads the claim placeholders and is shown as No.3. FormatOnly is passed on for
// each placeholder; for claims the format list ends up with 15 items and the drive list with 2.
void Prepare(CFmtEdit& ed, std::u16string_view text, std::u16string_view drive, std::u16string_view kindAndNumber,
           bool isNew) {
  ed.SetFormatEntry(text, drive, kindAndNumber, isNew);
  ed.SetHelp(u"C:\\help.chm", 10201);
  for (const QuotePlaceholder& p : QuotePlaceholders(kindAndNumber.substr(0, 1)))
    ed.AddPlaceholder(p.Placeholder, p.Caption, p.FormatOnly);
}

// The control is dereferenced unchecked, so id must be a control of the open dialog.
std::vector<std::string> Items(const DialogWindow& d, int id) {
  std::vector<std::string> out;
  for (const auto& i : d.GetDlgItem(id)->items) out.push_back(S(i));
  return out;
}

}  // namespace

// The caption, the OK label and the start texts all follow from isNew and the kind letter. A new
// entry with empty texts is given a default, "請求項<cn>" or "図<fn>", in both fields, and a stored CR
// is shown as CR LF in the format text.
TEST(FmtEdit, OpensWithTheEntryItsCaptionAndItsPlaceholders) {
  const struct {
    const char* kindAndNumber;
    bool isNew;
    std::u16string text, drive;
    const char* caption;
    const char* shownText;
    const char* shownDrive;
    const char* ok;
    std::vector<std::string> driveItems;
    std::size_t formatItems;
  } cases[] = {
      {"c03", false, u"請求項<cn>において、\r<claimcont>", u"請求項<cn>において、",
       "自動引用入力フォーマットの編集 （請求項フォーマット；No.3）", "請求項<cn>において、\r\n<claimcont>",
       "請求項<cn>において、", "更新して閉じる(&A)", {"請求項の番号", "独立請求項の番号"}, 15},
      {"f12", true, u"", u"", "自動引用入力フォーマットの新規追加 （図面フォーマット；No.12）", "図<fn>", "図<fn>",
       "追加して閉じる(&A)", {"図の番号"}, 3},
      {"c01", true, u"", u"", "自動引用入力フォーマットの新規追加 （請求項フォーマット；No.1）", "請求項<cn>",
       "請求項<cn>", "追加して閉じる(&A)", {"請求項の番号", "独立請求項の番号"}, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kindAndNumber);
    ScriptedUi ui;
    long movedBy = 0;
    // The lambda captures the case and movedBy by reference, which holds because DoModal runs it
    // within the same loop pass.
    ui.Answer(201, {InspectDialog([&](DialogWindow& d) {
                      EXPECT_EQ(S(d.text), c.caption);
                      EXPECT_EQ(S(d.GetDlgItem(kText)->text), c.shownText);
                      EXPECT_EQ(S(d.GetDlgItem(kDrive)->text), c.shownDrive);
                      EXPECT_EQ(S(d.GetDlgItem(IDOK)->text), c.ok);
                      EXPECT_EQ(d.GetDlgItem(kText)->limit, 400u);
                      EXPECT_EQ(d.GetDlgItem(kDrive)->limit, 100u);
                      EXPECT_EQ(d.FocusId(), kText);
                      EXPECT_EQ(Items(d, CFmtEdit::kDriveList), c.driveItems);
                      EXPECT_EQ(d.GetDlgItem(CFmtEdit::kFormatList)->items.size(), c.formatItems);
                      EXPECT_EQ(d.GetDlgItem(CFmtEdit::kFormatList)->curSel, 0);
                      EXPECT_EQ(d.GetDlgItem(CFmtEdit::kDriveList)->curSel, 0);
                      // Copied before CenterWindow overwrites d.rect. The difference of the two
                      // tops then tells how far below the centre the dialog had opened, so an
                      // offset of 90 must give 90.
                      const RECT moved = d.rect;
                      d.CenterWindow();
                      movedBy = moved.top - d.rect.top;
                    }),
                    ClickId(IDOK)});
    CFmtEdit ed;
    Prepare(ed, c.text, c.drive, U(c.kindAndNumber), c.isNew);
    ed.SetOffset(90);
    ed.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(movedBy, 90);
    // OK at once hands the entry back as it was (or as the new default).
    EXPECT_EQ(ed.GetResult(), 1);
    // For an existing entry the comparison is with the original text, not the shown one: "\r" goes
    // in, "\r\n" is displayed and "\r" must come out.
    EXPECT_EQ(S(ed.GetFormatText()), c.isNew ? c.shownText : S(c.text));
  }
}

// Each case puts both texts into the open dialog and presses OK. The refusal has to leave the
// dialog open, with the focus on the field to correct, so that the script can still inspect it and
// then cancel.
TEST(FmtEdit, OkRefusesWithTheFieldAtFaultSelected) {
  // 390 blanks stay under the edit limit of 400, so only the check of the stored form can refuse
  // them. A stored blank can take the nine characters of "<~@nsp@~>", which makes up to 3510
  // characters.
  const std::u16string manySpaces(390, u' ');
  const struct {
    const char* name;
    const char* kindAndNumber;
    std::u16string text, drive;
    const char* error;
    int field;
  } cases[] = {
      {"the placeholder alone", "c01", u"a", u"<cn>",
       "「フォーマットドライブ文字列」には、「<cn>」を単独で入力することはできません。", kDrive},
      {"claim number and independent claim number together", "c01", u"a", u"第<cn>項<cin>",
       "「フォーマットドライブ文字列」には、「<cn>」か「<cin>」（半角文字列）を２回以上使用することはできません。", kDrive},
      {"a figure number twice", "f01", u"a", u"図<fn>図<fn>",
       "「フォーマットドライブ文字列」には、「<fn>」（半角文字列）を２回以上使用することはできません。", kDrive},
      {"no placeholder", "c01", u"a", u"請求項",
       "「フォーマットドライブ文字列」は、少なくとも「<cn>」か「<cin>」（半角文字列）のどちらかが含まれていなければなりません。",
       kDrive},
      {"full-width letters are no placeholder", "c01", u"a", u"＜ｃｎ＞", "少なくとも「<cn>」か", kDrive},
      {"upper case is no placeholder", "c01", u"a", u"<CN>", "少なくとも「<cn>」か", kDrive},
      {"a claim placeholder in a figure drive string", "f01", u"a", u"図<cn>", "少なくとも「<fn>」（半角文字列）が",
       kDrive},
      {"an empty format text would end the stored list", "c01", u"", u"",
       "フォーマットの内容が空です。何らかの内容を入力して下さい。", kText},
      {"blanks whose stored form the settings file would cut", "c01", manySpaces, u"",
       "フォーマットが長すぎるため保存できません。空白や改行を減らして下さい。", kText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(201, {SetItemText(kText, c.text), SetItemText(kDrive, c.drive), ClickId(IDOK),
                    InspectDialog([&](DialogWindow& d) {
                      EXPECT_EQ(d.FocusId(), c.field);
                      const Control* f = d.GetDlgItem(c.field);
                      // The whole text must be selected. With the empty format text both sides are
                      // 0, so in that case the focus check alone tells the fields apart.
                      EXPECT_EQ(f->selEnd - f->selStart, f->text.size());
                    }),
                    ClickId(IDCANCEL)});
    // The message box opens while the OK click is being handled, so its answer is queued under its
    // own id and not among the steps of dialog 201.
    ui.Answer(61000, u"OK");
    CFmtEdit ed;
    Prepare(ed, u"x", u"", U(c.kindAndNumber), false);
    ed.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(ed.GetResult(), 0);
    EXPECT_THAT(ui.TranscriptLines(), Contains(HasSubstr(std::string("msgbox: フォーマット書式エラー | "))));
    // Matched as a part of a line, since some cases give only a fragment of the message.
    EXPECT_THAT(ui.TranscriptLines(), Contains(HasSubstr(c.error)));
  }
}

// Both CR LF and a lone LF become one CR, also at the very end of the text. An empty drive string
// passes, although a filled one without a placeholder is refused.
TEST(FmtEdit, AcceptedTextsComeBackWithSingleCrs) {
  const struct {
    const char* name;
    std::u16string text, drive;
    const char* wantText;
    const char* wantDrive;
  } cases[] = {
      {"lines of the multi-line edit", u"請求項<cn>は、\r\n<claimcont>\r\n", u"請求項<cn>は、", "請求項<cn>は、\r<claimcont>\r",
       "請求項<cn>は、"},
      {"a pasted bare line feed", u"a\nb", u"●<cin>", "a\rb", "●<cin>"},
      {"an empty drive string switches the drive off", u"a", u"", "a", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(201, {SetItemText(kText, c.text), SetItemText(kDrive, c.drive), ClickId(IDOK)});
    CFmtEdit ed;
    Prepare(ed, u"x", u"", u"c02", false);
    ed.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(ed.GetResult(), 1);
    EXPECT_EQ(S(ed.GetFormatText()), c.wantText);
    EXPECT_EQ(S(ed.GetDriveString()), c.wantDrive);
  }
}

// The chosen list item goes in at the caret of the matching edit field, which then receives the
// focus so that typing can go on there.
TEST(FmtEdit, AddButtonsPutTheChosenPlaceholderAtTheCaretWhole) {
  ScriptedUi ui;
  // Filled by the inspection steps, because the field texts change again before the dialog closes.
  std::string afterBreak, afterFigure, atLimit;
  ui.Answer(201, {SetItemText(kText, u"AB"), InspectDialog([](DialogWindow& d) {
                    Control* t = d.GetDlgItem(kText);
                    // Equal start and end mean a caret without a selection, so the insertion
                    // replaces nothing.
                    t->selStart = t->selEnd = 1;  // the caret between A and B
                  }),
                  SelectIndex(CFmtEdit::kFormatList, 11), ClickId(CFmtEdit::kAddToFormat),  // 改行
                  InspectDialog([&](DialogWindow& d) {
                    afterBreak = S(d.GetDlgItem(kText)->text);
                    EXPECT_EQ(d.FocusId(), kText);
                  }),
                  SetItemText(kDrive, u"第"), SelectIndex(CFmtEdit::kDriveList, 1),
                  ClickId(CFmtEdit::kAddToDrive),
                  InspectDialog([&](DialogWindow& d) {
                    afterFigure = S(d.GetDlgItem(kDrive)->text);
                    EXPECT_EQ(d.FocusId(), kDrive);
                  }),
                  SetItemText(kDrive, std::u16string(98, u'x')), ClickId(CFmtEdit::kAddToDrive),
                  InspectDialog([&](DialogWindow& d) { atLimit = S(d.GetDlgItem(kDrive)->text); }),
                  ClickId(IDCANCEL)});
  CFmtEdit ed;
  Prepare(ed, u"x", u"", u"c01", false);
  ed.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
  // The line break item inserts a visible backslash and "r", two characters, and not a real CR.
  EXPECT_EQ(afterBreak, "A\\rB");
  // Index 1 of the drive list is the independent claim number, hence "<cin>" and not "<cn>".
  EXPECT_EQ(afterFigure, "第<cin>");
  // 98 characters plus the 5 of the placeholder make 103, over the limit of 100. The text stays
  // unchanged instead of ending in a cut "<c".
  EXPECT_EQ(atLimit, std::string(98, 'x'));  // "<cin>" does not fit whole
}
