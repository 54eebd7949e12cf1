// claims/MeishouDetectSelect.cpp - dialog 243 and the command that stores its choice.
#include "claims/MeishouDetectSelect.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"

using platform::ControlKind;

const platform::DialogTemplate& CMeishouDetectSelect::GetDialogTemplate() {
  static const platform::DialogTemplate tmpl = [] {
    platform::DialogTemplate t;
    t.id = kDialogId;
    t.title = u"発明の名称の抽出法の設定";
    t.cx = 205;
    t.cy = 85;
    t.controls = {
        {-1, ControlKind::GroupBox, u"【請求項○】の内容からの発明の名称の抽出法を選択します;", 7, 7,
         191, 49, platform::kStyleNone},
        {kRadioRuta, ControlKind::RadioButton, u"「る」「た」「、」切り飛ばし法", 24, 24, 90, 10,
         platform::kGroup | platform::kTabStop},
        {kRadioEde, ControlKind::RadioButton, u"EDE法", 24, 37, 90, 10, platform::kStyleNone},
        {IDOK, ControlKind::DefPushButton, u"更新して閉じる(&U)", 29, 64, 61, 14, platform::kTabStop},
        {IDCANCEL, ControlKind::PushButton, u"キャンセル", 94, 64, 36, 14, platform::kTabStop},
        {kHelpButton, ControlKind::PushButton, u"ヘルプ(&H)", 140, 64, 34, 14, platform::kTabStop},
    };
    return t;
  }();
  return tmpl;
}

bool CMeishouDetectSelect::OnInitDialog() {
  if (Method == u"RUTA") GetDlgItem(kRadioRuta)->check = BST_CHECKED;
  if (Method == u"EDE") GetDlgItem(kRadioEde)->check = BST_CHECKED;
  return true;
}

void CMeishouDetectSelect::OnCommand(int id, int notifyCode) {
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
  if (dlg.Result != 1) return true;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile);
  return SaveSettingsOrTell(ini, ini.SetString(u"Option", u"MeishouDetectMethod", dlg.Method), box,
                            u"発明の名称の抽出法の設定");
}
