/*
 * Takes one typed command from the command window to its execution. Each stage can end the drive
 * early: the deleted-text guard, a window that cannot open, an empty text and a rejected command,
 * the last three with a status message.
 */
#include "commands/window/CommandDrive.h"

#include "services/language/CmdAnalysisObject.h"
#include "commands/executor/CommandExecutor.h"
#include "commands/window/CmdInput.h"
#include "commands/window/CommandWindowFont.h"
#include "services/revisions/DeletedRevisionGuard.h"
#include "foundation/strings/Width.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {
constexpr std::int64_t kCommandWindowHelpTopic = 10211;
}  // namespace

std::u16string CommandWindowFailureMessage() {
  return DriveMessagePrefix(u"コマンドドライブ") + u"（！）コマンド入力ウィンドウを開くことができませんでした。";
}

void CommandDrive(KernelApi& k, CommandTable commands) {
  if (!CheckDeletedTextHiddenForDrive(k)) return;
  CCmdInput dlg;
  dlg.SetPosAndFont(k.State().PopUpPosX, k.State().PopUpPosY, CommandWindowFontSize(SettingsFilePath(k)));
  dlg.SetHelp(k.GetHelpFilePath(), kCommandWindowHelpTopic);
  // A window that cannot be made is a failure, not the user's cancel.
  if (dlg.DoModal() == -1) {
    SetStatusBar(k, CommandWindowFailureMessage());
    return;
  }
  if (dlg.TypedText().empty()) {
    SetStatusBar(k, LoadMessage(135));
    return;
  }
  // Converted before the analysis, so a full-width １２ is analysed as 12.
  const std::u16string command = ZenToHan(dlg.TypedText());
  if (!AnalyseCommandText(k.CmdAnalysisObject(), command)) {
    SetStatusBar(k, LoadMessage(119, command));
    return;
  }
  // No command text is passed here: the analysis has to succeed first, as its result travels in
  // the kernel's CmdAnalysis object.
  ExecuteCommandDrive(k, commands);
}
