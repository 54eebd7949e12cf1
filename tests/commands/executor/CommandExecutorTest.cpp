// The command executor on the real kernel object with the COM module's
// table: the commands it carries out itself, and the operations of other
// subsystems it reaches.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "services/language/CmdAnalysisObject.h"
#include "commands/executor/CommandExecutor.h"
#include "comserver/com/CommandTable.h"
#include "foundation/regex/Regex.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Analyses `command` on the kernel's object and carries it out, as the
// command window does after a valid analysis.
void Execute(KernelHarness& h, std::u16string_view command) {
  // The analysis leaves its result on the kernel's object, where the executor picks it up, so it
  // has to come first. A failed assertion returns from this helper alone: the command is not
  // carried out, but the calling test goes on to its own checks.
  ASSERT_TRUE(AnalyseCommandText(h.Api().CmdAnalysisObject(), command)) << S(std::u16string(command));
  ExecuteCommandDrive(h.Api(), CommandRows());
}

}  // namespace

// Each command gets a fresh harness, so the recorded events are exactly those of that command. An
// empty list means the command touches the document in no way the harness records.
TEST(CommandExecutor, ItsOwnCommands) {
  const struct {
    const char* command;
    std::vector<std::string> events;
    std::optional<std::u16string> status;  // nullopt: the earlier status text stays
  } cases[] = {
      {"hld", {"HLDelete(0, 0, )"}, LoadMessage(159, u"hld")},
      {"dco", {"DocumentCloseOpen()"}, std::nullopt},
      {"p", {"PrintDialog()"}, std::nullopt},
      {"r", {"TrackRevisionsToggle()"}, std::nullopt},
      {"hv", {"HiddenTextVisibleToggle()"}, std::nullopt},
      {"vh", {"HiddenTextVisibleToggle()"}, std::nullopt},
      {"cmtl", {"CommentListDoc()"}, std::nullopt},
      {"cmtd", {"DeleteAllComment()"}, std::nullopt},
      {"rd", {}, std::nullopt},
      {"debug", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    KernelHarness h;
    platform::ScriptedUi ui;
    h.SetSetting(u"Option", u"SBarOut", u"0");
    // A known text is put in the status bar beforehand, so a command that reports nothing can be
    // told from one that clears it.
    h.Api().PutStatusBar(u"前の状態");
    Execute(h, U(c.command));
    EXPECT_EQ(h.events, c.events);
    EXPECT_EQ(h.Status(), c.status.value_or(u"前の状態"));
    // rd does not act on the document itself: it leaves the name of a follow-up command in the
    // kernel's state. For the other commands that name must stay empty.
    EXPECT_EQ(h.Api().State().NextCommand,
              std::string(c.command) == "rd" ? u"VBA_RevDelVisibleConvert" : u"");
    EXPECT_THAT(ui.TranscriptLines(), IsEmpty());
  }
}

// Pasting needs non-empty text that can be read. A missing text, an empty one and a clipboard held
// by another program all end the same way, with no paste event and message 167 in place of 166.
TEST(CommandExecutor, PasteAsTextLeavesTheClipboardAlone) {
  const struct {
    const char* name;
    std::optional<std::u16string> clipboard;
    bool locked;
    bool pasted;
  } cases[] = {
      // Characters outside any code page and a CR LF survive: nothing converts them.
      {"text", u"図１０\U0001F600\r\nα", false, true},
      {"no text", std::nullopt, false, false},
      {"empty text", u"", false, false},
      {"held elsewhere", u"abc", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    h.SetSetting(u"Option", u"SBarOut", u"0");
    ui.clipboardText = c.clipboard;
    ui.clipboardLocked = c.locked;
    Execute(h, u"pt");
    EXPECT_EQ(h.events, c.pasted ? std::vector<std::string>{"PasteText()"} : std::vector<std::string>{});
    EXPECT_EQ(h.Status(), LoadMessage(c.pasted ? 166 : 167, u"pt"));
    EXPECT_EQ(ui.clipboardText, c.clipboard);
    // The clipboard must be closed again on every path, including those where nothing is pasted.
    EXPECT_FALSE(ui.clipboardOpen);
    EXPECT_THAT(ui.TranscriptLines(), IsEmpty());  // nothing was written to it
  }
}

// Explorer and help commands depend on the two folders. Without a folder to work from, nothing is
// started and the earlier status text stays.
TEST(CommandExecutor, ExplorerHelpAndVersion) {
  const struct {
    const char* command;
    const char16_t* docFolder;
    const char16_t* dotFolder;
    std::vector<std::string> transcript;
    std::u16string status;
  } cases[] = {
      {"x", u"D:\\doc", u"C:\\dot", {"shell: explore D:\\doc"}, LoadMessage(146, u"exp", u"D:\\doc")},
      // Without a document folder, the root of the template folder's drive.
      {"x", u"", u"C:\\dot", {"shell: explore C:\\"}, LoadMessage(146, u"exp", u"C:\\")},
      {"x", u"", u"", {}, u"前の状態"},
      {"xtp", u"D:\\doc", u"C:\\dot", {"shell: explore C:\\dot"}, LoadMessage(146, u"exp", u"C:\\dot")},
      // Every keyword reports as "exp".
      {"xtpl", u"D:\\doc", u"C:\\dot", {"shell: explore C:\\dot"}, LoadMessage(146, u"exp", u"C:\\dot")},
      {"xtp", u"D:\\doc", u"", {}, u"前の状態"},
      {"h", u"", u"C:\\dot", {"help: C:\\dot\\vnktHelp.chm#10211"}, u"前の状態"},
      {"help", u"", u"C:\\dot", {"help: C:\\dot\\vnktHelp.chm#10001"}, u"前の状態"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + S(c.docFolder) + " " + S(c.dotFolder));
    KernelHarness h;
    platform::ScriptedUi ui;
    // Both folders are set before the command runs, since the executor derives its target from
    // them: an empty document folder with C:\dot opens C:\.
    h.Object().put_DocFolder(platform::Bstr(c.docFolder).Get());
    h.Object().put_DotFolder(platform::Bstr(c.dotFolder).Get());
    h.SetSetting(u"Option", u"SBarOut", u"0");
    h.Api().PutStatusBar(u"前の状態");
    Execute(h, U(c.command));
    EXPECT_EQ(ui.TranscriptLines(), c.transcript);
    EXPECT_EQ(h.Status(), c.status);
  }

  KernelHarness h;
  platform::ScriptedUi ui;
  // The version command shows a message box, so its answer must be waiting before the command is
  // carried out.
  ui.Answer(61000, u"OK");
  Execute(h, u"onigver");
  // Stops the test here if no box was shown, because the next line reads the first transcript
  // entry.
  ASSERT_EQ(ui.TranscriptLines().size(), 1u);
  const std::string box = ui.TranscriptLines()[0];
  EXPECT_NE(box.find(S(u"Oniguruma Regular Expression Library Version " + CRegex::VersionText() + u" / " +
                       CRegex::CopyrightText())),
            std::string::npos)
      << box;
  EXPECT_NE(box.find(S(ProductVersionText(h.Api()))), std::string::npos) << box;
  EXPECT_FALSE(CRegex::CopyrightText().empty());
  EXPECT_EQ(h.Status(), u"");
}

// Checks that each keyword reaches its operation, not what the operation then does. The evidence
// is the first dialog opened, the published menu or the text typed into the document.
TEST(CommandExecutor, OperationsOfOtherSubsystems) {
  // Commands that open their operation's dialog.
  const struct {
    const char* command;
    int dialog;
  } dialogs[] = {
      {"ede", 229}, {"ndopt", 219}, {"eropt", 269}, {"nopt", 243},
      {"log", 211}, {"logsw", 273}, {"ipc", 61000}, {"sf", 247}, {"qs", 245},
      {"bopt", 228}, {"iwopt", 218}, {"iwreset", 61000}, {"ipcurl", 63000}, {"docurl", 63000},
      {"sv", 230}, {"dopt", 212}, {"fropt", 212},
  };
  for (const auto& c : dialogs) {
    SCOPED_TRACE(c.command);
    KernelHarness h;
    platform::ScriptedUi ui;
    // No answers are scripted for these dialogs; taking the default lets each one end so that the
    // command returns.
    ui.TakeDefaultWhenUnscripted(true);
    Execute(h, U(c.command));
    ASSERT_FALSE(ui.Shown().empty());
    // Just the first dialog is compared, as taking the default may lead to further ones. An id can
    // serve several commands: dopt and fropt both open 212.
    EXPECT_EQ(ui.Shown().front(), c.dialog);
  }

  // Quick jump publishes its menu.
  KernelHarness q;
  // The menu is read from the kernel object afterwards, so a harness of its own keeps earlier
  // commands from having filled it.
  Execute(q, u"q");
  EXPECT_NE(q.Api().MenuString().find(u"クイックジャンプ設定"), std::u16string::npos);

  // The heading-number commands type the largest number of their kind.
  KernelHarness h;
  // The text holds claims 1 and 2 and figures 1 and 7. Two figures with 7 as the larger number
  // show that the highest number is typed and not the count, and that claims and figures are kept
  // apart.
  h.SetCaretText(u"【請求項１】\r本体。\r【請求項２】\r【図１】\r【図７】\r", u"");
  Execute(h, u"cc");
  // The number is typed in full-width digits. Contains allows for other document events around it.
  EXPECT_THAT(h.DocumentEvents(), Contains("TypeText(２)"));
  Execute(h, u"fc");
  EXPECT_THAT(h.DocumentEvents(), Contains("TypeText(７)"));
}
