/*
 * Runs the output-file and selection-scope prompts against ScriptedUi, which plays queued answers
 * to dialog 63000 and message box 61000 in place of a user. The fixture points the file system
 * root at a folder on disk, so the check for an existing name meets a real file or folder. Answers
 * are queued before Ask, which consumes them; afterwards the outcome is read from the prompt, and
 * what was shown from the ScriptedUi. The shortening of long name proposals is tested as a plain
 * function, without any dialog.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/ui/OutputFileSpec.h"
#include "foundation/ui/SelScopePrompt.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing_text::S;

namespace {

// A drive root of its own under the build folder, with C:\doc\old.html and
// the folder C:\doc\sub.
class OutputFileSpecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so two tests of this fixture never share a
    // drive root.
    root_ = std::filesystem::path(VN_BINARY_DIR) / "test-drives" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // TearDown leaves the folder on disk, so files of an earlier run are cleared here; otherwise a
    // leftover could make a new name look like an existing one.
    std::filesystem::remove_all(root_);
    SetFileSystemRoot(root_.string());
    // ASSERT ends the setup here on failure: without C:\doc the stream below would fail silently
    // and old.html would not exist for the overwrite cases.
    ASSERT_TRUE(CreateFolders(u"C:\\doc\\sub"));
    std::ofstream(HostPath(u"C:\\doc\\old.html")) << "old";
  }
  // The root outlives the fixture object, so it is reset here; a later test would otherwise still
  // resolve its drives under this test's folder.
  void TearDown() override { SetFileSystemRoot(""); }

  // Each call builds a fresh spec, so a typed name or a cancelled state cannot leak from one case
  // into the next. The kind HTML shows up in the titles and questions checked below.
  OutputFileSpec Spec() {
    OutputFileSpec spec;
    spec.SetKind(u"HTML");
    spec.SetFolder(u"C:\\doc");
    spec.SetDefaultName(u"new.html");
    spec.SetHelp(u"h.chm", 10373);
    return spec;
  }
  std::filesystem::path root_;
};

// The default text the input box showed, read from its field.
DialogStep RememberDefault(std::vector<std::u16string>& out) {
  // The vector is captured by reference and filled only while Ask runs, so it must outlive that
  // call. Put this step before SetItemText in a script, or it reads the typed text instead of the
  // default.
  return InspectDialog([&out](DialogWindow& d) { out.push_back(d.GetDlgItem(63001)->text); });
}

}  // namespace

TEST_F(OutputFileSpecTest, NewExistingAndEmptyNames) {
  struct Case {
    const char* name;
    std::u16string typed;
    std::vector<std::u16string> boxAnswers;
    bool cancelled;
    std::u16string chosen;
  };
  const Case cases[] = {
      {"a new name is taken", u"new.html", {}, false, u"new.html"},
      {"an empty name cancels", u"", {}, true, u""},
      {"overwrite: はい takes the name", u"old.html", {u"はい"}, false, u"old.html"},
      {"overwrite: キャンセル gives up", u"old.html", {u"キャンセル"}, true, u""},
      {"overwrite: closing gives up", u"old.html", {u"close"}, true, u""},
      {"an existing folder also counts as existing", u"sub", {u"はい"}, false, u"sub"},
  };
  // An empty boxAnswers means that no message box is expected. For old.html and sub one answer is
  // queued, and the name is kept only when that answer is はい.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(63000, {SetItemText(63001, c.typed), ClickId(IDOK)});
    for (const auto& a : c.boxAnswers) ui.Answer(61000, a);
    OutputFileSpec spec = Spec();
    spec.Ask();
    EXPECT_EQ(spec.Cancelled(), c.cancelled);
    if (!c.cancelled) {
      EXPECT_EQ(JoinFolderAndName(spec), u"C:\\doc\\" + c.chosen);
    }
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
    // Nothing may be left in the queue: this proves that the overwrite question was really asked
    // in the cases that queued an answer for it.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
}

TEST_F(OutputFileSpecTest, NoAsksAgainWithTheTypedName) {
  ScriptedUi ui;
  std::vector<std::u16string> defaults;
  // The first round offers new.html and gets old.html, which exists. いいえ then leads to a second
  // round, which must offer old.html, the name just typed, and not the default again.
  ui.Answer(63000, {RememberDefault(defaults), SetItemText(63001, u"old.html"), ClickId(IDOK)});
  ui.Answer(61000, u"いいえ");
  ui.Answer(63000, {RememberDefault(defaults), SetItemText(63001, u"other.html"), ClickId(IDOK)});
  OutputFileSpec spec = Spec();
  spec.Ask();
  EXPECT_EQ(defaults, (std::vector<std::u16string>{u"new.html", u"old.html"}));
  EXPECT_FALSE(spec.Cancelled());
  EXPECT_EQ(spec.Name(), u"other.html");
  const auto lines = ui.TranscriptLines();
  // Dialog, box, dialog make three lines, so index 1 is the question. ASSERT keeps the access
  // below in range.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1],
            "msgbox: HTMLファイルの指定 | ファイル[old.html]は、既に存在していました。上書きしますか？"
            " | はい, いいえ*, キャンセル -> いいえ (7)");
}

TEST_F(OutputFileSpecTest, RefusesNamesThatLeaveTheFolder) {
  // Each of these would write outside C:\doc or is no file name at all; the
  // user is told and asked again with the name offered.
  const std::u16string refused[] = {u"..\\evil.html", u"sub/x.html", u"D:x.html",
                                    u"C:\\Windows\\x.html", u"..", u".", u"a?.html",
                                    u"a\x01.html", u"a|b"};
  for (const auto& name : refused) {
    SCOPED_TRACE(S(name));
    ScriptedUi ui;
    std::vector<std::u16string> defaults;
    ui.Answer(63000, {SetItemText(63001, name), ClickId(IDOK)});
    ui.Answer(61000, u"OK");
    // The second round records the offered name and then cancels, which ends the asking without
    // typing a valid name.
    ui.Answer(63000, {RememberDefault(defaults), ClickId(IDCANCEL)});
    OutputFileSpec spec = Spec();
    spec.Ask();
    EXPECT_TRUE(spec.Cancelled());
    EXPECT_EQ(defaults, std::vector<std::u16string>{name});
    // The ids in order show one message box between two dialogs, so a refused name is neither
    // accepted nor dropped without a word.
    EXPECT_EQ(ui.Shown(), (std::vector<int>{63000, 61000, 63000}));
    EXPECT_TRUE(ui.Errors().empty());
  }
  // The rule must not refuse too much: two dots inside a name are no step to the parent folder,
  // and spaces and Japanese characters are allowed.
  EXPECT_TRUE(OutputFileSpec::IsPlainFileName(u"a..b.html"));
  EXPECT_TRUE(OutputFileSpec::IsPlainFileName(u"特許 明細書.html"));
}

TEST_F(OutputFileSpecTest, RefusedNameInAnyLetterCaseIsAskedAgain) {
  // old.html exists, yet the caller's refusal comes before the overwrite question.
  const struct {
    std::u16string refused, typed;
  } cases[] = {{u"old.html", u"old.html"}, {u"old.html", u"OLD.Html"}, {u"ａｂｃ.html", u"ＡＢＣ.HTML"}};
  // The pairs cover the same spelling, ASCII letters in another case, and full-width letters in
  // another case, so the comparison has to fold more than A to Z.
  for (const auto& [refusedName, typed] : cases) {
    SCOPED_TRACE(S(typed));
    ScriptedUi ui;
    std::vector<std::u16string> defaults;
    ui.Answer(63000, {SetItemText(63001, typed), ClickId(IDOK)});
    ui.Answer(61000, u"OK");
    ui.Answer(63000, {RememberDefault(defaults), SetItemText(63001, u"other.html"), ClickId(IDOK)});
    OutputFileSpec spec = Spec();
    spec.SetRefusedName(refusedName, u"同じ名前は使えません。");
    spec.Ask();
    EXPECT_FALSE(spec.Cancelled());
    EXPECT_EQ(S(spec.Name()), "other.html");
    EXPECT_EQ(defaults, std::vector<std::u16string>{typed});
    // A single box with the caller's own text proves that the overwrite question for old.html was
    // not asked as well.
    ASSERT_EQ(ui.TranscriptLines().size(), 3u);
    EXPECT_EQ(ui.TranscriptLines()[1], "msgbox: HTMLファイルの指定 | 同じ名前は使えません。 | OK* -> OK (1)");
    EXPECT_TRUE(ui.Errors().empty());
  }
}

// Former fault: a proposal longer than the input box lost its end there, so
// commands that add different endings to one long document name proposed
// the same name without extension, and one overwrote the other's file.
TEST(FitFileNameProposal, CutsTheStemAndKeepsTheTail) {
  const std::u16string pair = u"\U00020B9F";  // one character, two code units
  const struct {
    const char* note;
    std::u16string stem;
    std::u16string tail;
    std::size_t limit;
    std::u16string proposed;
  } cases[] = {
      {"fits", u"特許願", u"_fugouinfo.xml", 100, u"特許願_fugouinfo.xml"},
      {"fits exactly", std::u16string(86, u'a'), u"_fugouinfo.xml", 100,
       std::u16string(86, u'a') + u"_fugouinfo.xml"},
      {"long stem", std::u16string(249, u'長'), u"_fugouinfo.xml", 100,
       std::u16string(86, u'長') + u"_fugouinfo.xml"},
      {"a pair across the cut goes whole", std::u16string(85, u'a') + pair + u"b", u"_fugouinfo.xml", 100,
       std::u16string(85, u'a') + u"_fugouinfo.xml"},
      {"a pair just inside stays", std::u16string(84, u'a') + pair + u"b", u"_fugouinfo.xml", 100,
       std::u16string(84, u'a') + pair + u"_fugouinfo.xml"},
      {"no stem", u"", u"Html.htm", 100, u"Html.htm"},
      {"a tail as long as the limit", u"abc", u"12345", 5, u"12345"},
      {"another limit", u"abcdef", u".pdf", 7, u"abc.pdf"},
  };
  // The tail _fugouinfo.xml has 14 code units, so a limit of 100 leaves 86 for the stem. With 85
  // letters before it, the pair would fill units 86 and 87; half a pair is no character, so it
  // goes whole and the result has 99 units. With 84 letters it ends at 86 and stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    const std::u16string got = FitFileNameProposal(c.stem, c.tail, c.limit);
    EXPECT_EQ(got, c.proposed);
    // The tail is never shortened, so a tail longer than the limit would set the bound itself.
    EXPECT_LE(got.size(), std::max(c.limit, c.tail.size()));
  }
}

TEST(SelScopePrompt, AnswersAndQuestion) {
  struct Case {
    const char* name;
    std::u16string answer;
    bool cancelled;
    bool selectionOnly;
  };
  const Case cases[] = {
      {"はい: the selection", u"はい", false, true},
      {"いいえ: the whole document", u"いいえ", false, false},
      {"キャンセル", u"キャンセル", true, false},
      {"closing cancels", u"close", true, false},
      {"Enter takes the first button", u"", false, true},
  };
  // selectionOnly is false both for いいえ and for a cancel, so a caller has to look at Cancelled
  // before it takes false to mean the whole document.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(61000, c.answer);
    SelScopePrompt scope;
    // A prompt that was never asked counts as cancelled, so a skipped Ask is not mistaken for
    // consent.
    EXPECT_TRUE(scope.Cancelled());
    scope.SetTexts(u"段落番号の挿入", u"段落番号の挿入処理を行います", u"段落番号の挿入処理を中止");
    scope.Ask();
    EXPECT_EQ(scope.Cancelled(), c.cancelled);
    EXPECT_EQ(scope.SelectionOnly(), c.selectionOnly);
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // line holds the answer, which differs by case. The transcript shows each carriage return of
    // the question as a slash between spaces.
    EXPECT_EQ(ui.TranscriptLines()[0].rfind("msgbox: varnoke  段落番号の挿入 | 選択範囲が設定されています。"
                                            "選択範囲の中だけで段落番号の挿入処理を行いますか？ /  / ",
                                            0),
              0u);
  }
}

TEST(SelScopePrompt, AnswerActionReplacesOnlyTheAnswerLines) {
  SelScopePrompt scope;
  scope.SetTexts(u"置換", u"置換を行います", u"置換を中止");
  // Only the はい and いいえ lines take this text; the question itself and the キャンセル line still come
  // from SetTexts.
  scope.SetAnswerAction(u"置換");
  EXPECT_EQ(S(scope.Question()),
            "選択範囲が設定されています。選択範囲の中だけで置換を行いますか？\r\r"
            "　[はい] → 選択範囲だけから置換。\r"
            "　[いいえ] → 文書の全体から置換。\r"
            "　[キャンセル] → 置換を中止します。");
}

TEST(SelScopePrompt, HelpUsesTheTopic) {
  ScriptedUi ui;
  // One scripted answer holds two actions: help is opened first and leaves the box waiting, then
  // キャンセル closes it.
  ui.Answer(61000, u"help|キャンセル");
  SelScopePrompt scope;
  scope.SetTexts(u"t", u"a", u"c");
  scope.SetHelp(u"h.chm", 10001);
  scope.Ask();
  EXPECT_EQ(ui.TranscriptLines()[0], "help: h.chm#10001");
}
