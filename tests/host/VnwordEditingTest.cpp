// vnword on the real module: replace with revisions, batch superscript and subscript, layouts and
// new documents, reached through the command window with the answers a user would give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/host/VnwordDocumentTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Drives commands that change text or layout and compares the exact sequence of calls that reaches
// the host, printed as "event: " lines. Each test opens the same two-line document, runs one
// command with scripted dialog answers, and then checks messages, final layout or stored settings.
// Because the event lists are matched whole and in order, an extra, missing or moved call fails
// the test. The selections are character offsets into the text given in SetUp, so changing that
// text means recounting them.
class VnwordEditing : public VnwordDocumentTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-editing"); }
  void SetUp() override { OpenDocument("vn-host-editing", "a.txt", "水はH2Oである。\n試料abc液\n"); }
};

// Offsets start at 0, count the line break and exclude the end: the first line fills 0 to 9, 試料 is
// 10 and 11, so 12:15 is "abc". In the field, 1,2 selects "b", and typing Y gives "aYc".
TEST_F(VnwordEditing, ReplaceWithRevisionsHandsOnTheEditedReplacement) {
  // "abc" selected; in the replacement field b is selected and Y typed over it.
  const auto lines = Run({"--select", "12:15", "--command", "rr"}, "sel:395=1,2|type:Y|置換を実行\n");
  EXPECT_THAT(Starting(lines, "event: "),
              ElementsAre("event: ReplaceWithRev(\"abc\", \"aYc\", \"文字列を置換\", true, false, false)"));
  EXPECT_THAT(lines, Contains("dialog: 275 変更履歴対応置換 -> 1 置換を実行"));
  // An answer that could not be played shows up as an "error:" line, so this proves that the
  // script fitted the dialog.
  EXPECT_THAT(lines, Not(Contains(HasSubstr("error:"))));
}

TEST_F(VnwordEditing, SuperSubScriptLowersTheTwoOfH2O) {
  // 2:5 selects "H2O", and 1,2 in the field selects its "2". The result is a mask as long as the
  // text, " _ ", with the underscore under the character to lower.
  const auto lines = Run({"--select", "2:5", "--command", "ss"}, "sel:391=1,2|#303|#1\n");
  EXPECT_THAT(Starting(lines, "event: "),
              ElementsAre("event: SuperSubScript(\"H2O\", \" _ \", \"下付き文字を設定\", true, false, false)"));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("error:"))));
}

TEST_F(VnwordEditing, NewDescriptionDocumentOf36By29WithPageNumbers) {
  const auto lines = Run({"--caret", "0", "--command", "new"}, "select:359=2|check:333|作成\nOK\n");
  // Screen updating is off from before the document is added until the end. The undo record
  // encloses the layout call only, and the page number is added after it has closed.
  EXPECT_THAT(Starting(lines, "event: "),
              ElementsAre("event: ScreenUpdate(false)", "event: DocAdd(\"NODELETE\")",
                          "event: UndoRecordStart(\"vn文書フォーマット\")",
                          "event: DocFmtSet(65.196861, 85.039383, 77.952766, 77.952766, 28.346460, 28.346460, 3, 23.5)",
                          "event: UndoRecordEnd()", "event: PageNumAdd(false)", "event: ScreenUpdate(true)"));
  EXPECT_THAT(lines, Contains(HasSubstr("この新規文書には、36字×29行の体裁が設定され、また、右下余白にページ番号が付加されました。")));
  // The second document is the active one, with its layout.
  EXPECT_THAT(lines, IsSupersetOf({"documents: a.txt, 文書2 (active)",
                                   "layout: margins 65.196861 85.039383 77.952766 77.952766, header 28.346460, "
                                   "footer 28.346460, layout mode 3, line pitch 23.5; page numbers",
                                   "document: |"}));
  // The choices made in the dialog are also written to the settings file. The list answer 2 is
  // stored as 3.
  std::ifstream ini(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
  const std::string settings{std::istreambuf_iterator<char>(ini), std::istreambuf_iterator<char>()};
  EXPECT_THAT(settings, HasSubstr("option\\docnewfmt=3"));
  EXPECT_THAT(settings, HasSubstr("option\\docnewpagenumadd=True"));
}

// Two boxes appear in this order, so the answers must too: はい to the page-number question, then OK
// to the closing message. Here the page number comes before the layout, and each has an undo
// record of its own.
TEST_F(VnwordEditing, LayoutCommandAsksForPageNumbersAndSetsTheLayout) {
  const auto lines = Run({"--caret", "0", "--command", "3629"}, "はい\nOK\n");
  EXPECT_THAT(Starting(lines, "msgbox: "),
              ElementsAre(HasSubstr("体裁の設定 | 右下余白にページ番号を付加しますか？"),
                          HasSubstr("36字×29行となるように、余白と行送りを設定しました。")));
  EXPECT_THAT(Starting(lines, "event: "),
              ElementsAre("event: UndoRecordStart(\"vnページ番号\")", "event: PageNumAdd(false)", "event: UndoRecordEnd()",
                          "event: UndoRecordStart(\"vn文書フォーマット\")",
                          "event: DocFmtSet(65.196861, 85.039383, 77.952766, 77.952766, 28.346460, 28.346460, 3, 23.5)",
                          "event: UndoRecordEnd()"));
  // These are the arguments of DocFmtSet in the same order: four margins, header, footer, layout
  // mode and line pitch.
  EXPECT_THAT(lines, Contains("layout: margins 65.196861 85.039383 77.952766 77.952766, header 28.346460, "
                              "footer 28.346460, layout mode 3, line pitch 23.5; page numbers"));
  // The list of documents is printed when a second one was opened, so its absence shows that the
  // layout went to the document already open.
  EXPECT_THAT(lines, Not(Contains(HasSubstr("documents:"))));
}

TEST_F(VnwordEditing, NewDrawingDocumentGetsTheSmallMarginsAndPrintView) {
  // Unlike the command "new", this one asks for no choices: a single OK closes the final message.
  // The events hold no undo record and no page number.
  const auto lines = Run({"--caret", "0", "--command", "newf"}, "OK\n");
  EXPECT_THAT(Starting(lines, "event: "),
              ElementsAre("event: ScreenUpdate(false)", "event: DocAdd(\"\")",
                          "event: DocFmtSet(22.677168, 22.677168, 51.023628, 51.023628, 22.677168, 22.677168, 1, 0)",
                          "event: PrintView(1)", "event: ScreenUpdate(true)"));
  EXPECT_THAT(lines, Contains(HasSubstr("図面貼付け用の新規文書を作成しました。")));
  EXPECT_THAT(lines, IsSupersetOf({"documents: a.txt, 文書2 (active)",
                                   "layout: margins 22.677168 22.677168 51.023628 51.023628, header 22.677168, "
                                   "footer 22.677168, layout mode 1, line pitch 0; print view 1"}));
}

}  // namespace
