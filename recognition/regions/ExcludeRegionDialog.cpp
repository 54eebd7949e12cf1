// recognition/regions/ExcludeRegionDialog.cpp - dialog 269 and the command that stores its choice.
#include "recognition/regions/ExcludeRegionDialog.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "recognition/regions/ExcludeRegionSettings.h"
#include "resources/dialogs/Dialog269.h"

// Carries the excluded-region settings from the settings file into a modal dialog and back.
// EditExcludeRegion fills the dialog's members before DoModal, OnInitDialog copies them to the
// controls, and OnOK copies the controls back before closing. Result tells the command whether
// those members hold a confirmed choice.
const platform::DialogTemplate& CExcludeRegion::GetDialogTemplate() { return DialogTemplate269(); }

bool CExcludeRegion::OnInitDialog() {
  GetDlgItem(kCheckGansho)->check = ExcludeGansho ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kCheckBeforeClaim)->check = ExcludeBeforeClaim ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kCheckFreeStr)->check = ExcludeFreeStr ? BST_CHECKED : BST_UNCHECKED;
  platform::Control* edit = GetDlgItem(kEditFreeStr);
  // Sets the starting state that OnCommand afterwards changes only on a click of the check box.
  edit->enabled = ExcludeFreeStr;
  edit->limit = kFreeStrLimit;
  edit->SetText(FreeStrList);
  return true;
}

void CExcludeRegion::OnCommand(int id, int notifyCode) {
  if (id == kCheckFreeStr && notifyCode == BN_CLICKED) {
    // The list stays as typed; only whether it can be edited follows the box.
    GetDlgItem(kEditFreeStr)->enabled = GetDlgItem(kCheckFreeStr)->check != BST_UNCHECKED;
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CExcludeRegion::OnOK() {
  ExcludeGansho = GetDlgItem(kCheckGansho)->check != BST_UNCHECKED;
  ExcludeBeforeClaim = GetDlgItem(kCheckBeforeClaim)->check != BST_UNCHECKED;
  ExcludeFreeStr = GetDlgItem(kCheckFreeStr)->check != BST_UNCHECKED;
  // The text is taken even when its check box is off, so switching the fields off does not lose
  // the list.
  FreeStrList = GetDlgItem(kEditFreeStr)->text;
  Result = 1;
  EndDialog(IDOK);
}

void CExcludeRegion::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CExcludeRegion::OnHelp() { ShowHelpTopic(HelpFile, HelpContextId); }

bool EditExcludeRegion(const std::u16string& dotFolder, const std::u16string& helpFile) {
  ExcludeRegionSettings s = ReadExcludeRegionSettings(dotFolder);
  CExcludeRegion dlg;
  dlg.ExcludeGansho = s.ExcludeGansho;
  dlg.ExcludeBeforeClaim = s.ExcludeBeforeClaim;
  dlg.SetByteOption(s.ExcludeFreeStr);
  dlg.FreeStrList = s.FreeStrCont;
  dlg.SetHelp(helpFile, 10405);
  dlg.DoModal();
  if (dlg.Result != 1) return true;
  s.ExcludeGansho = dlg.ExcludeGansho;
  s.ExcludeBeforeClaim = dlg.ExcludeBeforeClaim;
  s.ExcludeFreeStr = dlg.ExcludeFreeStr;
  s.FreeStrCont = dlg.FreeStrList;
  CIniFile ini(dotFolder + u"\\vnkt_reg.ini");
  CCustomMessageBox box;
  box.SetHelpFile(helpFile);
  // The setter runs first, as an argument, so `ini` already holds the new values when
  // SaveSettingsOrTell starts. Its result reports whether the store took them all; a list with a
  // line break, for example, is refused.
  return SaveSettingsOrTell(ini, SetExcludeRegionSettings(ini, s), box, u"検索領域からの除外設定");
}
