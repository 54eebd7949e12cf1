#include "commands/executor/ExecutorCommands.h"

#include <string>

#include "foundation/regex/Regex.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogHelp.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void RemoveAllHighlighting(KernelApi& k) {
  k.Fire_HLDelete(0, 0, u"");
  SetStatusBar(k, LoadMessage(159, u"hld"));
}

void PasteClipboardAsText(KernelApi& k) {
  // The Word side pastes the clipboard's own text; the text is read here only
  // to know whether there is any. Neither going through a code page nor
  // writing the text back, which would lose characters and replace what the
  // user had copied.
  if (GetClipboardText().empty()) {
    SetStatusBar(k, LoadMessage(167, u"pt"));
    return;
  }
  k.Fire_PasteText();
  SetStatusBar(k, LoadMessage(166, u"pt"));
}

void ShowRegexLibraryVersion(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.ShowInfo(u"Oniguruma Regular Expression Library Version " + CRegex::VersionText() + u"\r" +
                   CRegex::CopyrightText(),
               ProductVersionText(k));
}

void OpenHelpTopic(KernelApi& k, std::uintptr_t topic) {
  ShowHelpTopic(k.GetHelpFilePath(), static_cast<std::int64_t>(topic));
}
