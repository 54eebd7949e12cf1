// The figure header text box: the header by code and number, the event, the
// message and the choices that come back next time.
#include "figures/paste/FigHeaderTextBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Checks the header text of a figure text box and the command that inserts such a box. The command
// runs on a kernel harness with a scripted user: dialog 263 supplies the choices, an event carries
// the text to Word, a message box reports the outcome, and the choices end up in the settings
// file. Answers have to be queued before the command is called, the one for the dialog and the one
// for the message alike.
TEST(FigHeaderTextBox, HeaderTextByCode) {
  // Bracketed headers widen the number (3A becomes ３Ａ), while "Fig." keeps it as typed. An empty
  // number gives 【図】 with no blank inside, and codes 3 and 4 give no text at all.
  const struct {
    std::int64_t code;
    const char* number;
    const char* text;
  } cases[] = {
      {1, "3A", "【図３Ａ】"}, {2, "3a", "Fig.3a"}, {4, "3", ""},      {5, "2", "【数２】"},
      {6, "1", "【化１】"},    {7, "4", "【表４】"}, {1, "", "【図】"}, {3, "3", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(TextBoxHeaderText(c.code, U(c.number))), c.text);
  }
}

TEST(FigHeaderTextBox, InsertsTheBoxAndKeepsTheChoices) {
  // The list position is not the stored code: positions 0, 1, 2 and 5 are saved as 1, 2, 4 and 7.
  // The landscape tick travels as -1 or 0 in the event and as True or False in the settings.
  const struct {
    const char* answer;  // dialog 263 in text-box mode: items 【図○】 Fig.○ (空文字列) 【数○】 【化○】 【表○】
    const char* event;
    const char* message;
    const char* headerCode;
    const char* landscape;
  } cases[] = {
      {"select:347=0|336=3A|#1", "FigHeaderTextBoxInsert(【図３Ａ】, 0)",
       "「【図３Ａ】」と記入したテキストボックスを挿入しました。", "1", "False"},
      {"select:347=1|336=3|check:360|#1", "FigHeaderTextBoxInsert(Fig.3, -1)",
       "「Fig.3」と記入したテキストボックスを挿入しました。", "2", "True"},
      {"select:347=2|#1", "FigHeaderTextBoxInsert(, 0)", "テキストボックスを挿入しました。", "4", "False"},
      {"select:347=5|336=|#1", "FigHeaderTextBoxInsert(【表】, 0)",
       "「【表】」と記入したテキストボックスを挿入しました。", "7", "False"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(263, U(c.answer));
    ui.Answer(61000, u"OK");
    InsertFigHeaderTextBox(h.Api());
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_THAT(h.events, ElementsAre(c.event));
    EXPECT_THAT(ui.TranscriptLines(), Contains(testing::HasSubstr(c.message)));
    // The file is opened after the command has returned, so the values read are the ones the
    // command saved.
    const CIniFile ini(h.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"ImagePaste", u"HeaderCode", u"")), c.headerCode);
    EXPECT_EQ(S(ini.GetString(u"ImagePaste", u"FigTextInsertForLandScape", u"")), c.landscape);
  }
}

TEST(FigHeaderTextBox, OpensOnTheLastChoicesAndCancelLeavesNoTrace) {
  KernelHarness h;
  h.SetSetting(u"ImagePaste", u"HeaderCode", u"7");  // left by an image paste
  h.SetSetting(u"ImagePaste", u"FigTextInsertForLandScape", u"True");
  platform::ScriptedUi ui;
  bool landscape = false;
  // Starts at a value that is no list position, so the check for 5 fails if the dialog is never
  // inspected.
  int item = -1;
  // The inspection runs before the Cancel click, while the dialog still holds the state it opened
  // with. Stored code 7 must show up as list position 5.
  ui.Answer(263, {platform::InspectDialog([&](platform::DialogWindow& d) {
                    landscape = d.GetDlgItem(360)->check == BST_CHECKED;
                    item = d.GetDlgItem(347)->curSel;
                  }),
                  platform::ClickId(IDCANCEL)});
  InsertFigHeaderTextBox(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_TRUE(landscape);
  EXPECT_EQ(item, 5);  // 【表○】
  EXPECT_THAT(h.events, IsEmpty());
  // The dialog must be the only entry: a cancel brings up no message.
  EXPECT_THAT(ui.TranscriptLines(), ElementsAre(testing::StartsWith("dialog: 263")));
  const CIniFile ini(h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"ImagePaste", u"HeaderCode", u"")), "7");
}

// Former fault: the outcome of the event was not looked at, so a text box
// that the Word side could not insert was reported as inserted.
TEST(FigHeaderTextBox, ABoxTheWordSideCouldNotInsertIsNotReportedAsInserted) {
  const struct {
    const char* answer;
    const char* message;
  } cases[] = {
      {"select:347=0|336=3|#1", "msgbox:  | Wordが「【図３】」と記入したテキストボックスを挿入できませんでした。 | OK* -> OK (1)"},
      {"select:347=2|#1", "msgbox:  | Wordがテキストボックスを挿入できませんでした。 | OK* -> OK (1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    KernelHarness h;
    // Matches by prefix, so the event fails whatever header and orientation it carries.
    h.FailEvents([](const std::string& line) { return line.rfind("FigHeaderTextBoxInsert(", 0) == 0; });
    platform::ScriptedUi ui;
    ui.Answer(263, U(c.answer));
    ui.Answer(61000, u"OK");
    InsertFigHeaderTextBox(h.Api());
    EXPECT_THAT(ui.Errors(), IsEmpty());
    // Exactly two entries are allowed, so a success message next to the failure message would also
    // break the test. With an empty header the message leaves out the quoted text.
    EXPECT_THAT(ui.TranscriptLines(), ElementsAre(testing::StartsWith("dialog: 263"), c.message));
  }
}

}  // namespace
