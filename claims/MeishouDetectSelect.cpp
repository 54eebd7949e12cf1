// claims/MeishouDetectSelect.cpp - dialog 243 and the command that stores its choice.
#include "claims/MeishouDetectSelect.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "resources/dialogs/Dialog243.h"

// Runs a modal choice between two title extraction methods and stores it in the ini file. The
// command loads the stored method into the dialog, the dialog's handlers update Method and Result,
// and saving happens only when Result is 1.
const platform::DialogTemplate& CMeishouDetectSelect::GetDialogTemplate() { return DialogTemplate243(); }

// A stored method other than these two checks neither button; OnOK then leaves Method unchanged
// unless the user picks one.
bool CMeishouDetectSelect::OnInitDialog() {
  if (Method == u"RUTA") GetDlgItem(kRadioRuta)->check = BST_CHECKED;
  if (Method == u"EDE") GetDlgItem(kRadioEde)->check = BST_CHECKED;
  return true;
}

void CMeishouDetectSelect::OnCommand(int id, int notifyCode) {
  // A double click on either choice accepts the dialog at once; other notifications go to the base
  // class.
  if ((id == kRadioRuta || id == kRadioEde) && notifyCode == kDoubleClicked) {
    OnOK();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CMeishouDetectSelect::OnOK() {
  if (GetDlgItem(kRadioRuta)->check == BST_CHECKED) Method = u"RUTA";
  if (GetDlgItem(kRadioEde)->check == BST_CHECKED) Method = u"EDE";
  Result = 1;
  EndDialog(IDOK);
}

void CMeishouDetectSelect::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CMeishouDetectSelect::OnHelp() { ShowHelpTopic(HelpFile, HelpContextId); }

bool EditTitleDetectMethod(const std::u16string& iniPath, const std::u16string& helpFile) {
  CIniFile ini(iniPath);
  CMeishouDetectSelect dlg;
  dlg.Method = ini.GetString(u"Option", u"MeishouDetectMethod", u"RUTA");
  dlg.HelpFile = helpFile;
  dlg.HelpContextId = 10603;
  dlg.DoModal();
  // Cancelling writes nothing and still counts as success, so false can come only from the save.
  if (dlg.Result != 1) return true;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile);
  return SaveSettingsOrTell(ini, ini.SetString(u"Option", u"MeishouDetectMethod", dlg.Method), box,
                            u"発明の名称の抽出法の設定");
}
