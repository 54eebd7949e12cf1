#include "doctools/editing/DocumentNewFmtSet.h"

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog261.h"

const platform::DialogTemplate& CDocumentNewFmtSet::GetDialogTemplate() {
  return DialogTemplate261();
}

bool CDocumentNewFmtSet::OnInitDialog() {
  for (std::u16string_view item : {u"40×50", u"40×29", u"36×29"})
    AddComboString(*this, kLayoutList, item);
  SetComboCurSel(*this, kLayoutList, Preset == 3 ? 2 : Preset == 2 ? 1 : 0);
  SetDlgButtonCheck(*this, kPageNumbersCheck, AddPageNumbers);
  SetFocusDlgItem(*this, kLayoutList);
  return false;
}

void CDocumentNewFmtSet::OnCommand(int id, int notifyCode) {
  if (notifyCode != BN_CLICKED) return;
  if (id == IDOK) {
    const int item = GetComboCurSel(*this, kLayoutList);
    Preset = item == 2 ? 3 : item == 1 ? 2 : 1;
    AddPageNumbers = IsDlgItemChecked(*this, kPageNumbersCheck);
    Confirmed = 1;
    EndDialog(0);
  } else if (id == IDCANCEL) {
    Confirmed = 0;
    EndDialog(0);
  } else if (id == kHelpButton) {
    OnHelp();
  }
}

void CDocumentNewFmtSet::OnClose() {
  Confirmed = 0;
  EndDialog(0);
}

void CDocumentNewFmtSet::OnHelp() {
  HtmlHelpW(nullptr, helpFile_, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(helpTopic_));
}
