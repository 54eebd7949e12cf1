/*
 * Shows Switch as a combo selection and stores the picked index there on OK; after Cancel, Switch
 * keeps its value and only Confirmed tells the difference.
 */
#include "kernel/frame/InternalLogSwitchDialog.h"

#include "foundation/ui/DialogControls.h"

namespace {
constexpr int kChoice = 386;
}  // namespace

bool CInternalLogSwitch::OnInitDialog() {
  for (const char16_t* entry : {u"出力しない", u"ファイル出力", u"ファイル出力＋メッセージ表示"})
    AddComboString(*this, kChoice, entry);
  SetComboCurSel(*this, kChoice, Switch == 1 || Switch == 2 ? static_cast<int>(Switch) : 0);
  return true;
}

void CInternalLogSwitch::OnOK() {
  const int sel = GetComboCurSel(*this, kChoice);
  Switch = sel < 0 ? 0 : sel;
  Confirmed = true;
  EndDialog(IDOK);
}

void CInternalLogSwitch::OnCancel() {
  Confirmed = false;
  EndDialog(IDCANCEL);
}

void CInternalLogSwitch::OnHelp() {
  // Without SetHelp both members keep their defaults, so Help does nothing.
  if (helpFile_.empty() || topic_ < 1) return;
  ShowHelpTopic(helpFile_, topic_);
}
