// services/revisions/DeletedRevisionGuard.cpp - stop an operation while deleted revisions are shown inline.
#include "services/revisions/DeletedRevisionGuard.h"

#include "kernel/api/KernelApi.h"
#include "services/revisions/RevDelStopDialog.h"

bool CheckDeletedTextHidden(KernelApi& k, std::u16string_view stoppedText,
                            std::u16string_view possibleText, std::u16string_view operationText) {
  if (k.State().DelTextHidden != 0) return true;

  CRevDelStop dlg;
  dlg.SetParams(stoppedText, possibleText, operationText);
  // A version that is neither 2000 nor at least 2002 sets no choice, and the dialog keeps its own
  // preselection, 3.
  const std::int64_t version = k.State().WordVersion;
  if (version == 2000) {
    dlg.SetOldWordMode();
    dlg.SetChoice(2);
  } else if (version >= 2002) {
    dlg.SetChoice(1);
  }
  dlg.SetHelp(k.GetHelpFilePath(), CRevDelStop::kHelpTopic);
  dlg.DoModal();
  // Choice 3 is accepted without firing anything, and after Cancel the preselected 1 or 2 must not
  // be taken for an answer.
  if (dlg.Accepted() == 1 && (dlg.Choice() == 1 || dlg.Choice() == 2)) {
    k.Fire_DelTextHidden(static_cast<std::int32_t>(dlg.Choice()));
  }
  // Still false after the event was fired: the operation is not resumed, and the user starts it
  // again, as the dialog's note asks.
  return false;
}

bool CheckDeletedTextHiddenForDrive(KernelApi& k) {
  return CheckDeletedTextHidden(k, u"varnokeは発動が停止", u"varnokeを発動", u"発動");
}
