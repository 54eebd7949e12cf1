// The manager of the claim and figure formats (dialog 227) on the real settings file.
#include "formats/quote/ManageFormats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/FormatStore.h"
#include "formats/lists/FormatLists.h"
#include "formats/quote/FmtEdit.h"
#include "formats/quote/FmtManage.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelState.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/formats/expand/FormatListManageProbe.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using testing_text::S;
using namespace format_manage_probe;
using testing_text::U;

namespace {

// Runs ManageFormats against the settings file of a KernelHarness. Store first writes the lists,
// the script then works the manager dialog, with the editor (201) and the questions (61000)
// answered from their own queues, and at the end the raw keys of the file are compared. Changes
// made in the dialog reach the file only through button 284; leaving by cancel keeps the file as
// it was. Confirming also sets RegEditSw to "Modified" and clears FormatListsLoaded, so the next
// accessor call reads the lists again.
constexpr int kManager = CFmtManage::IDD;
constexpr int kList = CFmtManage::kList;

// Each drive string is derived from its text, "a" giving "a<cn>", for figures too, so a test can
// tell from a key which entry it came from. A failed ASSERT leaves only this helper, not the
// calling test.
void Store(KernelHarness& h, FormatSection section, const std::vector<std::u16string>& texts) {
  CIniFile ini(h.SettingsPath());
  std::vector<FormatEntry> list;
  for (const auto& t : texts) list.push_back({t, t + u"<cn>", u""});
  ASSERT_TRUE(WriteFormatList(ini, section, list));
  ASSERT_TRUE(ini.Save());
}

}  // namespace

// Follows one editing session step by step; the notes beside the script show the list after each
// step. A key is the two-digit entry number followed by "01" for the text or "d" for the drive
// string, so "03d" is the drive string of entry 3.
TEST(ManageFormats, EditsAreWrittenAsExactKeysAndTheHeldListGoesStale) {
  KernelHarness h;
  Store(h, FormatSection::Claim, {u"a", u"b", u"c", u"d"});
  Store(h, FormatSection::Fig, {u"図"});
  // This call loads the lists and sets the flag. Without it the flag would be false from the start
  // and the check after the dialog would prove nothing.
  EXPECT_EQ(GetClaimFormatCount(h.Api()), 4);  // held from here on
  ScriptedUi ui;
  Shown afterDuplicate, afterDelete;
  ui.Answer(kManager, {SelectIndex(kList, 1), ClickId(287), Look(afterDuplicate),  // a b b c d
                       SelectIndex(kList, 0), ClickId(282),                        // b a b c d
                       SelectIndex(kList, 3), ClickId(280),                        // b a b d
                       SelectIndex(kList, 3), ClickId(280), Look(afterDelete),     // b a b
                       ClickId(279),                                               // b a b 新
                       ClickId(284)});
  // One answer for each of the two deletions.
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"はい");
  // The multi-line edit hands back CR LF; the store keeps the line as one CR.
  ui.Answer(201, {SetItemText(CFmtEdit::kFormatText, u"請求項<cn> は、\r\n<claimcont>"),
                  SetItemText(CFmtEdit::kDriveString, u"第<cn>項"), ClickId(IDOK)});
  // Kind 1 is the claim list, kind 2 the figure list.
  ManageFormats(h.Api(), 1);
  EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);

  EXPECT_EQ(afterDuplicate.rows,
            (std::vector<std::string>{"請01; a", "請02; b", "請03; b", "請04; c", "請05; d", "（請求項フォーマットの新規追加...）"}));
  // The copy is placed after its original and becomes the selected row: duplicating index 1
  // selects index 2.
  EXPECT_EQ(afterDuplicate.selected, 2);
  // Deleting the last entry leaves entries 0 to 2, so index 3 is now the new-format row. That is
  // why the following click on 279 adds an entry instead of editing one.
  EXPECT_EQ(afterDelete.selected, 3);  // the new-format row
  // The matcher demands exactly these keys, so no key of the fifth entry or of a deleted one may
  // stay behind. A blank is stored as "<~@nsp@~>" and a CR as "<~@r@~>".
  EXPECT_THAT(SectionKeys(h, u"Format_Claim"),
              UnorderedElementsAre("0101=b", "01d=b<cn>", "0201=a", "02d=a<cn>", "0301=b", "03d=b<cn>",
                                   "0401=請求項<cn><~@nsp@~>は、<~@r@~><claimcont>", "04d=第<cn>項"));
  // Saving the claim list must leave the other section alone.
  EXPECT_THAT(SectionKeys(h, u"Format_Fig"), ElementsAre("0101=図", "01d=図<cn>"));
  EXPECT_EQ(OptionValue(h, u"RegEditSw"), "Modified");
  EXPECT_FALSE(h.Api().State().FormatListsLoaded);
  std::u16string text, drive;
  // The cleared flag makes this call read the file, which also shows that the stored marks turn
  // back into a blank and a CR.
  GetClaimFormat(h.Api(), 4, text, drive);
  EXPECT_EQ(S(text), "請求項<cn> は、\r<claimcont>");
  // The count is 4 as before the edits, so it could not reveal a stale list; the text compared
  // above does.
  EXPECT_EQ(GetClaimFormatCount(h.Api()), 4);
}

// The buttons depend on the selected row and on the room left. The new-format row offers only
// adding, the last entry cannot move down, and with 99 entries both the new-format row and
// duplicating are gone.
TEST(ManageFormats, OpensAsTheListAllows) {
  const struct {
    const char* name;
    std::int64_t kind;
    int count;
    int select;
    std::vector<std::string> firstRows;
    const char* caption;
    const char* addEdit;
    bool del, up, down, duplicate;
    const char* group;
  } cases[] = {
      {"no claim formats: only the new-format row", 1, 0, 0, {"（請求項フォーマットの新規追加...）"},
       "自動引用入力フォーマットの管理 - 請求項", "追加(&A)", false, false, false, false, "フォーマットの一覧 ;"},
      {"99 figure formats: no new-format row", 2, 99, 11, {"図01; f1", "図02; f2"},
       "自動引用入力フォーマットの管理 - 図面の簡単な説明", "編集(&E)", true, true, true, false,
       "フォーマットの一覧 （最大99個まで登録できます） ;"},
      {"the last of three claim formats", 1, 3, 2, {"請01; f1", "請02; f2", "請03; f3"},
       "自動引用入力フォーマットの管理 - 請求項", "編集(&E)", true, true, false, true, "フォーマットの一覧 ;"},
      {"the new-format row after three", 1, 3, 3, {"請01; f1"}, "自動引用入力フォーマットの管理 - 請求項", "追加(&A)",
       false, false, false, false, "フォーマットの一覧 ;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    std::vector<std::u16string> texts;
    for (int i = 1; i <= c.count; ++i) texts.push_back(u"f" + IntToStr(i));
    Store(h, c.kind == 1 ? FormatSection::Claim : FormatSection::Fig, texts);
    ScriptedUi ui;
    Shown opened, s;
    long moved = 0;
    ui.Answer(kManager, {Look(opened), InspectDialog([&](DialogWindow& d) {
                           const RECT at = d.rect;
                           d.CenterWindow();
                           // Centred top minus opening top, the reverse of the editor's
                           // calculation: 150 means that the manager opens above the centre.
                           moved = d.rect.top - at.top;
                         }),
                         SelectIndex(kList, c.select), Look(s), ClickId(IDCANCEL)});
    ManageFormats(h.Api(), c.kind);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(moved, 150);
    // Row 0 is selected on opening even when it is the new-format row of an empty list.
    EXPECT_EQ(opened.selected, 0);
    EXPECT_EQ(opened.caption, c.caption);
    // Must stop the test here, or the range built from firstRows.size() could run past the end of
    // the rows.
    ASSERT_GE(s.rows.size(), c.firstRows.size());
    EXPECT_EQ(std::vector<std::string>(s.rows.begin(), s.rows.begin() + c.firstRows.size()), c.firstRows);
    // One extra row for the new format while there is room: 3 entries give 4 rows, 99 give 99.
    EXPECT_EQ(s.rows.size(), static_cast<std::size_t>(c.count) + (c.count < 99 ? 1 : 0));
    EXPECT_EQ(s.addEdit, c.addEdit);
    // Enabled in every case, because the same button changes its label between adding and editing.
    EXPECT_TRUE(s.addEnabled);
    EXPECT_EQ(s.del, c.del);
    EXPECT_EQ(s.up, c.up);
    EXPECT_EQ(s.down, c.down);
    EXPECT_EQ(s.duplicate, c.duplicate);
    EXPECT_EQ(s.group, c.group);
  }
}

// The third entry holds a line break to show the difference between the fields: the format text is
// displayed with CR LF, the drive string keeps its single CR.
TEST(ManageFormats, TheEditorOpensHalfTheManagerBelowWithTheEntry) {
  KernelHarness h;
  Store(h, FormatSection::Claim, {u"a", u"b", u"c\rd"});
  ScriptedUi ui;
  long managerHeight = 0, editorMovedBy = 0;
  ui.Answer(kManager, {InspectDialog([&](DialogWindow& d) { managerHeight = d.rect.Height(); }),
                       SelectIndex(kList, 2), ClickId(279), ClickId(IDCANCEL)});
  ui.Answer(201, {InspectDialog([&](DialogWindow& d) {
                    EXPECT_EQ(S(d.text), "自動引用入力フォーマットの編集 （請求項フォーマット；No.3）");
                    EXPECT_EQ(S(d.GetDlgItem(CFmtEdit::kFormatText)->text), "c\r\nd");
                    EXPECT_EQ(S(d.GetDlgItem(CFmtEdit::kDriveString)->text), "c\rd<cn>");
                    const RECT moved = d.rect;
                    d.CenterWindow();
                    editorMovedBy = moved.top - d.rect.top;
                  }),
                  ClickId(IDCANCEL)});
  ManageFormats(h.Api(), 1);
  EXPECT_TRUE(ui.Errors().empty());
  // Integer division, so an odd height is halved downwards.
  EXPECT_EQ(editorMovedBy, managerHeight / 2);
  // The editor's cancel changed nothing, so the manager closed without asking.
  EXPECT_THAT(ui.TranscriptLines(), Not(Contains(HasSubstr("キャンセルの確認"))));
}

// Row index 6 is entry 7, and the question names it as 7 although its key starts with "07".
// Answering No counts as no change, so the cancel that follows closes the manager without a second
// question.
TEST(ManageFormats, DeleteAsksByTheNumberWithoutItsZero) {
  KernelHarness h;
  Store(h, FormatSection::Fig, {u"1", u"2", u"3", u"4", u"5", u"6", u"図<fn>は、"});
  ScriptedUi ui;
  ui.Answer(kManager, u"select:278=6|#280|#2");
  ui.Answer(61000, u"いいえ");
  ManageFormats(h.Api(), 2);
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(),
              Contains("msgbox: フォーマット削除の確認 | 本当にこのフォーマット（番号; 7）を削除しますか？ /  / 内容; 図<fn>は、 "
                       "| はい, いいえ* -> いいえ (7)"));
  EXPECT_THAT(SectionKeys(h, u"Format_Fig"), Contains("0701=図<fn>は、"));
}

// In the second case 282 moves the first entry down, which makes the list changed. The close box
// then asks, No keeps the manager open, and Escape asks again; Yes finally closes it.
TEST(ManageFormats, CancelAsksOnlyAfterAChangeAndWritesNothing) {
  const struct {
    const char* name;
    std::u16string manager;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"Cancel without a change", u"#2", {}},
      {"the close box after a move, No, then Escape and Yes", u"select:278=0|#282|close|escape", {u"いいえ", u"はい"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    Store(h, FormatSection::Claim, {u"a", u"b"});
    (void)GetClaimFormatCount(h.Api());
    ScriptedUi ui;
    ui.Answer(kManager, c.manager);
    for (const auto& b : c.boxes) ui.Answer(61000, b);
    ManageFormats(h.Api(), 1);
    EXPECT_TRUE(ui.Errors().empty());
    // Counts the transcript lines that begin with the cancel question, each true comparison adding
    // 1.
    int questions = 0;
    for (const std::string& l : ui.TranscriptLines())
      questions += l.rfind("msgbox: キャンセルの確認 | 変更内容は失われます。本当に変更をキャンセルしますか？", 0) == 0;
    EXPECT_EQ(questions, static_cast<int>(c.boxes.size()));
    EXPECT_THAT(SectionKeys(h, u"Format_Claim"), ElementsAre("0101=a", "01d=a<cn>", "0201=b", "02d=b<cn>"));
    EXPECT_EQ(OptionValue(h, u"RegEditSw"), "-");
    // The lists were loaded before the dialog opened, and a cancelled session must not force
    // another load.
    EXPECT_TRUE(h.Api().State().FormatListsLoaded);
  }
}

// The keys could equally be those that Store wrote, so the "Modified" mark is what shows that the
// manager saved.
TEST(ManageFormats, ConfirmingWithoutChangeStillRewrites) {
  KernelHarness h;
  Store(h, FormatSection::Claim, {u"a b"});
  ScriptedUi ui;
  ui.Answer(kManager, u"#284");
  ManageFormats(h.Api(), 1);
  EXPECT_THAT(SectionKeys(h, u"Format_Claim"), UnorderedElementsAre("0101=a<~@nsp@~>b", "01d=a<~@nsp@~>b<cn>"));
  EXPECT_EQ(OptionValue(h, u"RegEditSw"), "Modified");
}

// CorF chooses the list: c for claims, f for figures. Another letter opens no dialog and the call
// still returns S_OK.
TEST(ManageFormats, ReachedByTheMenuActionForEachKind) {
  const struct {
    const char* prm;
    std::vector<std::string> captions;
  } cases[] = {
      {"@||@Code=1001@||@CorF=c@||@", {"自動引用入力フォーマットの管理 - 請求項"}},
      {"@||@Code=1001@||@CorF=f@||@", {"自動引用入力フォーマットの管理 - 図面の簡単な説明"}},
      {"@||@Code=1001@||@CorF=x@||@", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prm);
    KernelHarness h;
    ScriptedUi ui;
    // Gathers one caption for each opening, so a missing or a second dialog also fails the
    // comparison.
    std::vector<std::string> captions;
    ui.Answer(kManager, {InspectDialog([&](DialogWindow& d) { captions.push_back(S(d.text)); }), ClickId(IDCANCEL)});
    platform::Bstr prm(U(c.prm));
    EXPECT_EQ(h.Object().Varnoke_HandleAfterSelect(prm.Get()), S_OK);
    EXPECT_EQ(captions, c.captions);
  }
}
