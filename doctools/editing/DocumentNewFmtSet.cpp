/*
 * Carries a preset number and a page number flag into dialog 261 and back. OnInitDialog shows
 * them, OnOK reads the controls into the same members, and OnCancel leaves the members as the
 * caller set them. The caller must set them before the dialog runs.
 */
#include "doctools/editing/DocumentNewFmtSet.h"

#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog261.h"

const platform::DialogTemplate& CDocumentNewFmtSet::GetDialogTemplate() {
  return DialogTemplate261();
}

bool CDocumentNewFmtSet::OnInitDialog() {
  for (std::u16string_view item : {u"40×50", u"40×29", u"36×29"})
    AddComboString(*this, kLayoutList, item);
  // List rows count from 0 and presets from 1. A Preset of 3 selects row 2, while 7 falls through
  // to row 0, which OnOK then turns into 1.
  SetComboCurSel(*this, kLayoutList, Preset == 3 ? 2 : Preset == 2 ? 1 : 0);
  SetDlgButtonCheck(*this, kPageNumbersCheck, AddPageNumbers);
  SetFocusDlgItem(*this, kLayoutList);
  return false;
}

void CDocumentNewFmtSet::OnOK() {
  const int item = GetComboCurSel(*this, kLayoutList);
  Preset = item == 2 ? 3 : item == 1 ? 2 : 1;
  AddPageNumbers = IsDlgItemChecked(*this, kPageNumbersCheck);
  Confirmed = 1;
  EndDialog(0);
}

void CDocumentNewFmtSet::OnCancel() {
  Confirmed = 0;
  EndDialog(0);
}

void CDocumentNewFmtSet::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
