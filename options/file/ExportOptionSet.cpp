// options/file/ExportOptionSet.cpp - dialog 230: the ten group boxes and the OK button that needs one.
#include "options/file/ExportOptionSet.h"

#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog230.h"

// Lets the user tick the settings groups to save and returns the choice as flags. The boxes are
// found through the OptionGroups table, so a group's box id is kept in one place. OnInitDialog
// copies SaveGroups into the boxes and OnOK copies them back; in between, the boxes alone hold the
// state, and Cancel leaves the flags as they were.
const platform::DialogTemplate& CExportOptionSet::GetDialogTemplate() { return DialogTemplate230(); }

CExportOptionSet::CExportOptionSet() { SaveGroups.fill(true); }

bool CExportOptionSet::OnInitDialog() {
  for (const OptionGroupInfo& g : OptionGroups())
    SetDlgButtonCheck(*this, g.CheckBoxId, SaveGroups[GroupIndex(g.Group)]);
  // Follows the ticking because it reads the boxes; a caller that cleared all flags starts with OK
  // disabled.
  UpdateOkButton();
  return true;
}

void CExportOptionSet::UpdateOkButton() {
  bool any = false;
  for (const OptionGroupInfo& g : OptionGroups()) any = any || IsDlgItemChecked(*this, g.CheckBoxId);
  EnableDlgItem(*this, IDOK, any);
}

void CExportOptionSet::InvertAll() {
  for (const OptionGroupInfo& g : OptionGroups())
    SetDlgButtonCheck(*this, g.CheckBoxId, !IsDlgItemChecked(*this, g.CheckBoxId));
  // Windows sends no BN_CLICKED for a check set from code, so OnCommand would not refresh the
  // button.
  UpdateOkButton();
}

void CExportOptionSet::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED) {
    for (const OptionGroupInfo& g : OptionGroups()) {
      if (id == g.CheckBoxId) {
        UpdateOkButton();
        return;
      }
    }
    if (id == kInvertAll) {
      InvertAll();
      return;
    }
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CExportOptionSet::OnOK() {
  for (const OptionGroupInfo& g : OptionGroups())
    SaveGroups[GroupIndex(g.Group)] = IsDlgItemChecked(*this, g.CheckBoxId);
  Confirmed = 1;
  EndDialog(IDOK);
}

void CExportOptionSet::OnCancel() {
  Confirmed = 0;
  EndDialog(IDCANCEL);
}

void CExportOptionSet::OnHelp() { ShowHelpTopic(HelpFile, HelpTopic); }
