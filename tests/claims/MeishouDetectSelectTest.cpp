// tests/claims/MeishouDetectSelectTest.cpp - dialog 243 and the stored title method.
#include "claims/MeishouDetectSelect.h"

#include "claims/TitleDetectSettings.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Drives the title method dialog with scripted input and follows the choice into the ini file and
// back. Item 315 stands for EDE and item 316 for RUTA. ScriptedUi holds the steps for a dialog id,
// so it has to exist and be given its answer before DoModal or EditTitleDetectMethod opens the
// dialog. EditTitleDetectMethod stores a confirmed choice, and LoadTitleDetectSettings reads it
// for the title extraction.
constexpr int kId = CMeishouDetectSelect::kDialogId;

// OK, Enter and a double click give Result 1; cancelling and closing give 0 and leave Method as it
// was, even after the other item was checked. The comparison is case-sensitive: "ruta" selects
// neither item, and OK then returns it unchanged.
TEST(CMeishouDetectSelect, SelectsTakesAndCancels) {
  struct Case {
    const char* label;
    const char* given;
    std::vector<platform::DialogStep> steps;
    int result;
    const char* method;
  };
  const Case cases[] = {
      {"keep RUTA", "RUTA", {platform::ClickId(IDOK)}, 1, "RUTA"},
      {"switch to EDE", "RUTA", {platform::CheckItem(315), platform::ClickId(IDOK)}, 1, "EDE"},
      {"enter on default", "EDE", {platform::PressKey(VK_RETURN)}, 1, "EDE"},
      {"neither selected", "ruta", {platform::ClickId(IDOK)}, 1, "ruta"},
      {"cancel", "RUTA", {platform::CheckItem(315), platform::ClickId(IDCANCEL)}, 0, "RUTA"},
      {"close box", "EDE", {platform::CloseWindow()}, 0, "EDE"},
      {"double click",
       "RUTA",
       {platform::CheckItem(315), platform::InspectDialog([](platform::DialogWindow& w) {
          // The notification goes straight to the handler, which accepts the dialog without a
          // click on OK. The cast holds because the window open under kId is the dialog created
          // below.
          static_cast<CMeishouDetectSelect&>(w).OnCommand(315, CMeishouDetectSelect::kDoubleClicked);
        })},
       1,
       "EDE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    ui.Answer(kId, c.steps);
    CMeishouDetectSelect dlg;
    dlg.Method = U(c.given);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(dlg.Result, c.result);
    EXPECT_EQ(S(dlg.Method), c.method);
  }
}

TEST(CMeishouDetectSelect, OpensWithTheGivenMethodSelected) {
  struct Case {
    const char* method;
    int ruta, ede;
  } cases[] = {{"RUTA", BST_CHECKED, BST_UNCHECKED},
               {"EDE", BST_UNCHECKED, BST_CHECKED},
               {"", BST_UNCHECKED, BST_UNCHECKED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    platform::ScriptedUi ui;
    // -1 is neither BST_UNCHECKED nor BST_CHECKED, so the comparison fails if the inspection step
    // never runs.
    int ruta = -1, ede = -1;
    ui.Answer(kId, {platform::InspectDialog([&](platform::DialogWindow& w) {
                      ruta = w.GetDlgItem(316)->check;
                      ede = w.GetDlgItem(315)->check;
                    }),
                    platform::ClickId(IDCANCEL)});
    CMeishouDetectSelect dlg;
    dlg.Method = U(c.method);
    dlg.DoModal();
    EXPECT_EQ(ruta, c.ruta);
    EXPECT_EQ(ede, c.ede);
  }
}

class EditTitleDetectMethodTest : public TempRootTest {
 protected:
  // Opens the file anew on each call, so it sees what was written in between. "(none)" marks a key
  // that was never stored.
  std::string Stored() {
    CIniFile ini(kIni);
    return S(ini.GetString(u"Option", u"MeishouDetectMethod", u"(none)"));
  }
  const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
};

TEST_F(EditTitleDetectMethodTest, WritesOnlyAConfirmedChoice) {
  platform::ScriptedUi ui;
  ui.Answer(kId, {platform::CheckItem(315), platform::ClickId(IDCANCEL)});
  // The return value is true after a cancel as well, so it does not tell whether a choice was
  // saved; only the stored key shows that.
  EXPECT_TRUE(EditTitleDetectMethod(kIni, u"C:\\dot\\vnktHelp.chm"));
  EXPECT_EQ(Stored(), "(none)");

  // F1 leaves the dialog open, so the steps after it still select and confirm EDE.
  ui.Answer(kId, {platform::PressF1(), platform::CheckItem(315), platform::ClickId(IDOK)});
  EXPECT_TRUE(EditTitleDetectMethod(kIni, u"C:\\dot\\vnktHelp.chm"));
  EXPECT_EQ(Stored(), "EDE");
  bool helped = false;
  // The help request shows up only in the transcript, as a line with topic 10603.
  for (const std::string& line : ui.TranscriptLines())
    if (line.find("help:") != std::string::npos && line.find("10603") != std::string::npos)
      helped = true;
  EXPECT_TRUE(helped);
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditTitleDetectMethodTest, LoadedSettingsFollowTheStoredMethod) {
  CMPattern pattern;
  pattern.PatternInit();
  TitleExtractSettings settings;
  // Starts from EDE so that the load has to overwrite it: with no key stored, the default RUTA
  // replaces the old value.
  settings.Method = u"EDE";
  LoadTitleDetectSettings(pattern, kIni, settings);
  EXPECT_EQ(S(settings.Method), "RUTA");  // the default
  EXPECT_EQ(settings.Ede.GetNumDigitMatchPtn(), pattern.get_NumDigitMatchPtn());

  platform::ScriptedUi ui;
  ui.Answer(kId, {platform::CheckItem(315), platform::ClickId(IDOK)});
  ASSERT_TRUE(EditTitleDetectMethod(kIni, u"C:\\dot\\vnktHelp.chm"));
  // The same settings object is loaded again, as it does not follow the ini file by itself. The
  // last check then extracts a title with the EDE method and the loaded patterns.
  LoadTitleDetectSettings(pattern, kIni, settings);
  EXPECT_EQ(S(settings.Method), "EDE");
  EXPECT_EQ(S(ExtractInventionTitle(settings, U("ＡとＢとを備える装置。"))), "装置");
}

}  // namespace
