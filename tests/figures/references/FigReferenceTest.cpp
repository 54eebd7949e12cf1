// The figure reference wording, its history and the input command on the
// real kernel object.
#include "figures/references/FigReference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Checks how typed figure numbers become a reference wording and how the input command puts it
// into a document. BuildFigReferText joins the pieces from the settings around the numbers and
// reports the largest one; InputFigReference takes the numbers from control 317 of dialog 225,
// types the wording, adds a warning if a figure is larger than the headings allow, and stores the
// input in the history. In the command tests the caret text, the settings and the scripted answers
// must be in place before the call, since the dialog runs inside it.
TEST(FigReferText, WordingByPieces) {
  // With the defaults, "1-3,5" is put together as 図１ から 図３ まで, then 、 and 及び, then 図５ and the
  // closing に示すように、. Two single numbers are joined by 及び alone; the comma before it appears from
  // three items on, or when a range is among them.
  FigReferPieces defaults;
  FigReferPieces freq2;
  // Frequency 2 leaves out the repeated 図 at the end of a range and between single numbers, but an
  // item that follows a range gets it again: "1-3,5" ends in 図５.
  freq2.AFreq = 2;
  FigReferPieces freq3;
  // Frequency 3 writes 図 once, before the first number, even if a range comes first.
  freq3.AFreq = 3;
  FigReferPieces sameSeparator;
  // When the last joint equals the ordinary separator it is written once, so 1,3,5 does not end up
  // with two commas before 図５.
  sameSeparator.D = sameSeparator.H = u"、";
  const struct {
    const FigReferPieces* pieces;
    const char* input;
    const char* wording;
    // This is the highest number and not the last one typed: "3,1" gives 3. The command compares
    // it with the figure headings of the document.
    std::int64_t largest;
  } cases[] = {
      {&defaults, "1", "図１に示すように、", 1},
      {&defaults, "1,3", "図１及び図３に示すように、", 3},
      {&defaults, "1,3,5", "図１、図３、及び図５に示すように、", 5},
      {&defaults, "1-3", "図１から図３までに示すように、", 3},
      {&defaults, "1-3,5", "図１から図３まで、及び図５に示すように、", 5},
      {&defaults, "3,1", "図３及び図１に示すように、", 3},
      {&defaults, "4-5", "図４及び図５に示すように、", 5},  // two numbers are no range
      {&defaults, "2,5-7,10-12", "図２、図５から図７まで、及び図１０から図１２までに示すように、", 12},
      {&freq2, "1,3,5", "図１、３、及び５に示すように、", 5},
      {&freq2, "1-3,5", "図１から３まで、及び図５に示すように、", 5},
      {&freq3, "1-3,5", "図１から３まで、及び５に示すように、", 5},
      {&sameSeparator, "1,3,5", "図１、図３、図５に示すように、", 5},
      {&sameSeparator, "1,3", "図１、図３に示すように、", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const FigReferText t = BuildFigReferText(U(c.input), *c.pieces);
    EXPECT_FALSE(t.FormatError);
    EXPECT_EQ(S(t.Wording), c.wording);
    EXPECT_EQ(t.Largest, c.largest);
  }
  // Full-width digits, blanks, open ranges and falling ranges are all refused. "1/3" is refused
  // here too, although the command accepts it, so the slash must be turned into a comma before
  // this function is reached.
  for (const char* bad : {"", "１", "1-", "1 ,3", "3-1", "1/3", "a"}) {
    SCOPED_TRACE(bad);
    const FigReferText t = BuildFigReferText(U(bad), defaults);
    EXPECT_TRUE(t.FormatError);
    EXPECT_EQ(t.Wording, u"");
    EXPECT_EQ(t.Largest, -1);
  }
}

TEST(FigReferText, PiecesFromTheSettings) {
  KernelHarness h;
  h.SetSetting(u"Option", u"FF_A", u"Fig.");
  h.SetSetting(u"Option", u"FF_B", u"に示す");
  h.SetSetting(u"Option", u"FF_AFreq", u"3");
  const CIniFile ini(h.SettingsPath());
  const FigReferPieces p = FigReferPieces::FromSettings(ini);
  // The stored frequency 3 shows in the result: Fig. stands before １ but not before ２. The joint
  // 及び is the default of a piece that was not stored.
  EXPECT_EQ(S(BuildFigReferText(u"1,2", p).Wording), "Fig.１及び２に示す");
  EXPECT_EQ(S(p.E), "から");  // unset pieces keep their defaults
}

TEST(FigReferHistory, ReadAndUpdated) {
  // Both an empty text and a lone separator give no entries, and empty fields between separators
  // are skipped, so "3@@1-2@" yields two entries.
  EXPECT_EQ(ReadFigReferHistory(u"").Count(), 0);
  EXPECT_EQ(ReadFigReferHistory(u"@").Count(), 0);
  EXPECT_EQ(S(ReadFigReferHistory(u"3@@1-2@").Join(u"|")), "3|1-2");

  const BstrList earlier = ReadFigReferHistory(u"1-3@5@2");
  EXPECT_EQ(S(NextFigReferHistory(u"5", earlier)), "5@1-3@2");  // moves to the front
  EXPECT_EQ(S(NextFigReferHistory(u"7", earlier)), "7@1-3@5@2");

  // Former fault: the history grew with every new input.
  BstrList full;
  // The list is filled exactly to the limit with 1, 2, 3 and so on, so that one new entry must
  // push one out.
  for (int i = 1; i <= kFigReferHistoryLimit; ++i) full.Add(U(std::to_string(i)));
  const BstrList next = ReadFigReferHistory(NextFigReferHistory(u"99", full));
  EXPECT_EQ(next.Count(), kFigReferHistoryLimit);
  EXPECT_EQ(S(next.GetAt(0)), "99");
  // The last place now holds the number one below the limit: each entry moved back by one and the
  // oldest fell off.
  EXPECT_EQ(S(next.GetAt(kFigReferHistoryLimit - 1)), std::to_string(kFigReferHistoryLimit - 1));
}

constexpr char16_t kThreeFigures[] =
    u"【図面の簡単な説明】\r【図１】斜視図である。\r【図２】側面図である。\r【図３】断面図である。\r【発明を実施するための形態】\r";

TEST(InputFigReference, TypesTheWordingAndWarnsAboveTheLargestHeading) {
  KernelHarness h;
  h.SetCaretText(kThreeFigures, u"");
  h.SetSetting(u"Option", u"FigReferHistory", u"2@1-3,5");
  platform::ScriptedUi ui;
  std::vector<std::u16string> offered;
  // The steps run in order, so the offered history is captured before the text is replaced. The
  // lambda holds a reference to offered, which therefore has to outlive the command.
  ui.Answer(225, {platform::InspectDialog([&](platform::DialogWindow& d) { offered = d.GetDlgItem(317)->items; }),
                  platform::SetItemText(317, u"1-3,5"), platform::ClickId(IDOK)});
  InputFigReference(h.Api(), true);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(offered, ElementsAre(u"2", u"1-3,5"));
  // The wording is typed first within its own undo record. As 5 is larger than the highest
  // heading, 図３, its 20 characters are then selected backwards and typed again with the warning
  // behind them. The outer record encloses both steps, so that one undo takes back the whole
  // input.
  EXPECT_THAT(h.DocumentEvents(),
              ElementsAre("UndoRecordStart(vn入力[図面参照表現])",
                          "UndoRecordStart(vn補完(図１から図３まで、及び図５に示すように、))",
                          "TypeText(図１から図３まで、及び図５に示すように、)", "UndoRecordEnd()",
                          "SelectionExpand(20, 0)",
                          "TypeText(図１から図３まで、及び図５に示すように、≪◆警告；【図○】の最大値よりも大きい番号の図（図５）が引用されています。≫)",
                          "UndoRecordEnd()"));
  EXPECT_EQ(h.Status(), LoadMessage(158, u"fr"));
  const CIniFile ini(h.SettingsPath());
  // The input was already the second entry, so it moves to the front and is not stored twice.
  EXPECT_EQ(S(ini.GetString(u"Option", u"FigReferHistory", u"")), "1-3,5@2");
}

// Former fault: from the main menu the status text claimed that the command
// string "fr" had been recognised by the command drive. Only the command
// says so; the menu's text names no command, and the marker becomes the
// plain prefix as for the main menu's other items.
TEST(InputFigReference, TheStatusTextSaysHowTheWordingWasAskedFor) {
  const struct {
    bool fromCommand;
    // Where this text equals the wording that input 1 produces, nothing new is needed and the
    // status says that the same content was already there.
    const char16_t* before;  // in front of the caret
    const char* status;
  } cases[] = {
      {true, u"", "varnoke発動（コマンドドライブ）。コマンド文字列「fr」を認識し、図面の参照表現を作り出して入力しました。"},
      {false, u"", "varnoke発動。図面の参照表現を作り出して入力しました。"},
      {true, u"図１に示すように、",
       "varnoke発動（コマンドドライブ）。（！）コマンド文字列「fr」を認識し、図面の参照表現を入力しようとしましたが、"
       "既に同じ内容が入力されていました。"},
      {false, u"図１に示すように、",
       "varnoke発動。（！）図面の参照表現を入力しようとしましたが、既に同じ内容が入力されていました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    KernelHarness h;
    h.SetCaretText(c.before, u"");
    platform::ScriptedUi ui;
    ui.Answer(225, {platform::SetItemText(317, u"1"), platform::ClickId(IDOK)});
    InputFigReference(h.Api(), c.fromCommand);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_EQ(S(h.Status()), c.status);
    EXPECT_EQ(S(h.Status()).find("@"), std::string::npos);
  }
}

TEST(InputFigReference, SlashesFormatErrorsAndNoWarning) {
  // The highest heading in kThreeFigures is 図３, so citing 3 stays below the warning, which needs a
  // larger number. Without any heading there is nothing to compare with, and 7 passes as well.
  const struct {
    const char* what;
    const char16_t* document;
    std::vector<const char*> inputs;  // dialog 225 runs, in order
    const char* typed;
  } cases[] = {
      {"a slash is a comma; citing the largest heading is no warning", kThreeFigures, {"1/3"},
       "TypeText(図１及び図３に示すように、)"},
      {"a format error asks again with the same text", kThreeFigures, {"１", "2"}, "TypeText(図２に示すように、)"},
      {"no heading, no warning", u"本文のみ。\r", {"7"}, "TypeText(図７に示すように、)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KernelHarness h;
    h.SetCaretText(c.document, u"");
    platform::ScriptedUi ui;
    std::vector<std::u16string> initial;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
      // One answer is queued for each time the dialog opens. The text it opens with is recorded
      // before the step that overwrites it.
      ui.Answer(225, {platform::InspectDialog([&](platform::DialogWindow& d) { initial.push_back(d.GetDlgItem(317)->text); }),
                      platform::SetItemText(317, U(c.inputs[i])), platform::ClickId(IDOK)});
      // Each input but the last is meant to fail, and the error box it raises has to be answered
      // before the dialog comes back.
      if (i + 1 < c.inputs.size()) ui.Answer(61000, u"OK");
    }
    InputFigReference(h.Api(), true);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_THAT(h.DocumentEvents(), Contains(c.typed));
    EXPECT_THAT(h.DocumentEvents(), testing::Not(Contains(HasSubstr("警告"))));
    ASSERT_EQ(initial.size(), c.inputs.size());
    EXPECT_EQ(initial[0], u"");
    if (c.inputs.size() > 1) {
      // The refused text is offered again, so the user can correct it and need not retype it.
      EXPECT_EQ(S(initial[1]), c.inputs[0]);
      EXPECT_THAT(ui.TranscriptLines(), Contains(HasSubstr("参照図面の指定の書式に誤りがあります。")));
    }
  }
}

// Former fault: the history read before the dialog was written back with
// the new entry, over what another window had added while the dialog was open.
TEST(InputFigReference, AnEntryAnotherWindowAddedMeanwhileStays) {
  KernelHarness h;
  h.SetCaretText(kThreeFigures, u"");
  h.SetSetting(u"Option", u"FigReferHistory", u"2@1-3,5");
  platform::ScriptedUi ui;
  ui.Answer(225, {platform::InspectDialog([&](platform::DialogWindow&) {
                    // This step runs while the dialog is open and stands for a second window that
                    // saves its own history. The command has to read the file again after OK.
                    CIniFile other(h.SettingsPath());
                    other.SetString(u"Option", u"FigReferHistory", u"4@2@1-3,5");
                    ASSERT_TRUE(other.Save());
                  }),
                  platform::SetItemText(317, u"1-3,5"), platform::ClickId(IDOK)});
  InputFigReference(h.Api(), true);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  const CIniFile ini(h.SettingsPath());
  // From the newer 4@2@1-3,5 the input moves to the front. Had the command used the list read
  // before the dialog, the result would be 1-3,5@2 and the 4 would be lost.
  EXPECT_EQ(S(ini.GetString(u"Option", u"FigReferHistory", u"")), "1-3,5@4@2");
}

TEST(InputFigReference, CancelOrAnEmptyTextChangesNothing) {
  // The answers are a click on button 2 (Cancel), an emptied field followed by button 1 (OK), and
  // closing the window.
  for (const char* answer : {"#2", "317=|#1", "close"}) {
    SCOPED_TRACE(answer);
    KernelHarness h;
    h.SetCaretText(kThreeFigures, u"");
    h.SetSetting(u"Option", u"FigReferHistory", u"2");
    platform::ScriptedUi ui;
    ui.Answer(225, U(answer));
    InputFigReference(h.Api(), true);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    // Not even an undo record may be opened, so the dialog has to be evaluated before the document
    // is touched.
    EXPECT_THAT(h.events, IsEmpty());
    const CIniFile ini(h.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"FigReferHistory", u"")), "2");
  }
}

}  // namespace
