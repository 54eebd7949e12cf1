// The manager of the numeric-expansion formats (dialog 227) on the real settings file.
#include "formats/expand/ManageExpandFormats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/FormatStore.h"
#include "formats/expand/ExpFmtManage.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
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

namespace {

// Runs the manager dialog against a real settings file and checks what ends up there. Store()
// writes the starting list, ScriptedUi plays the user, and ManageExpandFormats() loads the list,
// lets it be edited and writes it back on confirmation only. The probe helpers read the file's
// keys and the live state of the list and buttons. The format editor may open from within the
// manager, and its answers are queued separately under 224.
constexpr int kManager = CExpFmtManage::IDD;
constexpr int kList = CExpFmtManage::kList;

// Each body is derived from its name and holds a space and a carriage return, so the stored keys
// also show how both are encoded.
void Store(KernelHarness& h, const std::vector<std::u16string>& names) {
  CIniFile ini(h.SettingsPath());
  std::vector<FormatEntry> list;
  for (const auto& n : names) list.push_back({u"<n> " + n + u"\r", u"", n});
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Expand, list));
  // A remembered selection to start from, so that a test can tell whether the manager removed it
  // or left it alone.
  ini.SetInt(u"Option", u"LastSelExpFmt", 2);
}

}  // namespace

// Chains duplicate (287), move down (282), delete (280), add (279) and confirm (284) in one
// session. Each step relies on the selection left by the one before, so changing one alters the
// meaning of those after it.
TEST(ManageExpandFormats, EditsAreWrittenAsExactKeysOnConfirm) {
  KernelHarness h;
  Store(h, {u"a", u"b", u"c", u"d"});
  ScriptedUi ui;
  Shown afterDuplicate, afterMove, afterDelete;
  ui.Answer(kManager, {SelectIndex(kList, 1), ClickId(287), Look(afterDuplicate),  // a b b c d
                       SelectIndex(kList, 0), ClickId(282), Look(afterMove),       // b a b c d
                       SelectIndex(kList, 3), ClickId(280),                        // b a b d
                       SelectIndex(kList, 3), ClickId(280), Look(afterDelete),     // b a b
                       ClickId(279),                                               // b a b 新
                       ClickId(284)});
  // One answer for each of the two deletions. The confirmation box has No as its default, so Yes
  // has to be given explicitly.
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"はい");
  ui.Answer(224, u"209=新|208=【図<n>】|enter|#1");
  ManageExpandFormats(h.Api());
  EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);

  EXPECT_EQ(afterDuplicate.rows, (std::vector<std::string>{"a", "b", "b", "c", "d", "（数値展開入力用フォーマットの新規追加...）"}));
  // The copy is inserted below the original and becomes the selected row: row 1 is duplicated, row
  // 2 is selected.
  EXPECT_EQ(afterDuplicate.selected, 2);
  // The selection follows the moved entry from row 0 to row 1.
  EXPECT_EQ(afterMove.selected, 1);
  EXPECT_EQ(afterDelete.selected, 3);  // the new-format row
  EXPECT_EQ(afterDelete.addEdit, "追加(&A)");
  // The new-format row stands for no entry, so there is nothing to delete.
  EXPECT_FALSE(afterDelete.del);
  EXPECT_THAT(ui.TranscriptLines(),
              Contains("msgbox: フォーマット削除の確認 | 本当にこのフォーマット（名前; c）を削除しますか？ /  / 内容 ;  / <n> c /  "
                       "| はい, いいえ* -> はい (6)"));
  // Entries are renumbered from 01 without gaps: NN01 holds the body and NNn the name. A space is
  // stored as <~@nsp@~> and a carriage return as <~@r@~>. The exact set of keys also proves that
  // nothing of the deleted entries is left behind.
  EXPECT_THAT(SectionKeys(h, u"Format_Expand"),
              UnorderedElementsAre("0101=<n><~@nsp@~>b<~@r@~>", "01n=b", "0201=<n><~@nsp@~>a<~@r@~>", "02n=a",
                          "0301=<n><~@nsp@~>b<~@r@~>", "03n=b", "0401=【図<n>】<~@r@~>", "04n=新"));
  // "-" is what OptionValue() returns for a missing key. The remembered position is dropped
  // because the rows it counted may have changed.
  EXPECT_EQ(OptionValue(h, u"LastSelExpFmt"), "-");
  EXPECT_EQ(OptionValue(h, u"RegEditSw"), "Modified");
}

// Confirming counts as a save even with nothing edited: the keys come out the same, but the
// remembered selection is dropped and the list is marked as modified.
TEST(ManageExpandFormats, ConfirmingWithoutChangeStillRewrites) {
  KernelHarness h;
  Store(h, {u"a"});
  ScriptedUi ui;
  ui.Answer(kManager, u"#284");
  ManageExpandFormats(h.Api());
  EXPECT_THAT(SectionKeys(h, u"Format_Expand"), UnorderedElementsAre("0101=<n><~@nsp@~>a<~@r@~>", "01n=a"));
  EXPECT_EQ(OptionValue(h, u"LastSelExpFmt"), "-");
  EXPECT_EQ(OptionValue(h, u"RegEditSw"), "Modified");
}

TEST(ManageExpandFormats, CancelAsksOnlyAfterAChangeAndWritesNothing) {
  const struct {
    const char* name;
    std::u16string manager;
    // One answer for each expected question. In the second case No keeps the manager open after
    // the close box, and Escape then asks again and gets Yes.
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"Cancel without a change", u"#2", {}},
      {"the close box after a move, No, then Yes", u"select:278=0|#282|close|escape", {u"いいえ", u"はい"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    Store(h, {u"a", u"b"});
    ScriptedUi ui;
    ui.Answer(kManager, c.manager);
    for (const auto& b : c.boxes) ui.Answer(61000, b);
    ManageExpandFormats(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    int questions = 0;
    for (const std::string& l : ui.TranscriptLines())
      questions += l.rfind("msgbox: キャンセルの確認 | 変更内容は失われ、変更前の状態に戻ります。本当に変更をキャンセルしますか？", 0) == 0;
    EXPECT_EQ(questions, static_cast<int>(c.boxes.size()));
    // Still the first entry, although the second case had moved it down before cancelling.
    EXPECT_THAT(SectionKeys(h, u"Format_Expand"), Contains("01n=a"));
    EXPECT_EQ(OptionValue(h, u"LastSelExpFmt"), "2");
    EXPECT_EQ(OptionValue(h, u"RegEditSw"), "-");
  }
}

TEST(ManageExpandFormats, OpensAsTheListAllows) {
  const struct {
    const char* name;
    int count;
    // Only the leading rows are listed, while the total is checked separately from the count.
    std::vector<std::string> firstRows;
    std::string addEdit;
    bool duplicate;
    std::string group;
  } cases[] = {
      {"an empty list: only the new-format row", 0, {"（数値展開入力用フォーマットの新規追加...）"}, "追加(&A)", false,
       "フォーマットの一覧 ;"},
      {"99 formats: no new-format row", 99, {"f1", "f2"}, "編集(&E)", false,
       "フォーマットの一覧 （最大99個まで登録できます） ;"},
      {"room left", 2, {"f1", "f2"}, "編集(&E)", true, "フォーマットの一覧 ;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    std::vector<std::u16string> names;
    for (int i = 1; i <= c.count; ++i) names.push_back(u"f" + IntToStr(i));
    Store(h, names);
    ScriptedUi ui;
    Shown s;
    RECT opened{};
    ui.Answer(kManager, {Look(s), InspectDialog([&](DialogWindow& d) {
                           EXPECT_EQ(S(d.text), "数値展開入力用フォーマットの管理");
                           opened = d.rect;
                           d.CenterWindow();
                           // The manager opens 150 below the centred position, measured by
                           // centring it and comparing.
                           EXPECT_EQ(d.rect.top - opened.top, 150);
                         }),
                         ClickId(IDCANCEL)});
    ManageExpandFormats(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    // Has to stop the test when there are too few rows, because the next line would otherwise run
    // past the end of the vector.
    ASSERT_GE(s.rows.size(), c.firstRows.size());
    EXPECT_EQ(std::vector<std::string>(s.rows.begin(), s.rows.begin() + c.firstRows.size()), c.firstRows);
    // The new-format row adds one while there is room: 0 formats show 1 row, 2 show 3, and 99 show
    // exactly 99.
    EXPECT_EQ(s.rows.size(), static_cast<std::size_t>(c.count) + (c.count < 99 ? 1 : 0));
    EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(s.addEdit, c.addEdit);
    EXPECT_EQ(s.duplicate, c.duplicate);
    // Row 0 is selected on opening, so moving up is not possible in any of the cases.
    EXPECT_FALSE(s.up);
    EXPECT_EQ(s.group, c.group);
  }
}

TEST(ManageExpandFormats, AddingProposesAFreeNameAndTheEditorOpensBelow) {
  KernelHarness h;
  Store(h, {u"新規フォーマット #1", u"新規フォーマット #3"});
  ScriptedUi ui;
  long managerHeight = 0;
  long editorMovedBy = 0;
  // With two formats stored, row 2 is the new-format row, so 279 adds an entry instead of editing
  // one.
  ui.Answer(kManager, {InspectDialog([&](DialogWindow& d) { managerHeight = d.rect.Height(); }),
                       SelectIndex(kList, 2), ClickId(279), ClickId(284)});
  ui.Answer(224, {InspectDialog([&](DialogWindow& d) {
                    EXPECT_EQ(S(d.GetDlgItem(209)->text), "新規フォーマット #2");
                    EXPECT_EQ(S(d.GetDlgItem(208)->text), "<n>\r\n");
                    EXPECT_EQ(S(d.text), "数値展開入力用フォーマットの新規追加");
                    const RECT moved = d.rect;
                    d.CenterWindow();
                    // Taken inside the step, while the editor is open: its top as opened minus its
                    // top once centred.
                    editorMovedBy = moved.top - d.rect.top;
                  }),
                  ClickId(IDOK)});
  ManageExpandFormats(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  // Six tenths of the manager's height, multiplied before dividing so that integer division does
  // not lose the fraction early.
  EXPECT_EQ(editorMovedBy, managerHeight * 6 / 10);
  // The proposed name and body were confirmed unchanged, so both must be valid as offered.
  EXPECT_THAT(SectionKeys(h, u"Format_Expand"), Contains("03n=新規フォーマット #2"));
  EXPECT_THAT(SectionKeys(h, u"Format_Expand"), Contains("0301=<n><~@r@~>"));
}

// Duplicating may leave two entries with the same name, but the editor does not accept that. The
// copy is selected after 287, so 279 edits it, and the first OK is refused because the original
// still holds "a". Renaming it to a2 lets the second OK through.
TEST(ManageExpandFormats, TheDuplicatedNameIsRefusedWhenTheCopyIsEdited) {
  KernelHarness h;
  Store(h, {u"a"});
  ScriptedUi ui;
  ui.Answer(kManager, u"#287|#279|#284");
  ui.Answer(224, u"#1|209=a2|#1");
  ui.Answer(61000, u"OK");
  ManageExpandFormats(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(), Contains(HasSubstr("指定されたフォーマットの名前は、既に登録されています。")));
  // The original keeps its name and body, and only the copy carries the new name.
  EXPECT_THAT(SectionKeys(h, u"Format_Expand"), UnorderedElementsAre("0101=<n><~@nsp@~>a<~@r@~>", "01n=a",
                                                     "0201=<n><~@nsp@~>a<~@r@~>", "02n=a2"));
}
