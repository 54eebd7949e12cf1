// recognition/regions/ExcludeRegionDialog.cpp - dialog 269 and the command that stores its choice.
#include "recognition/regions/ExcludeRegionDialog.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "recognition/regions/ExcludeRegionSettings.h"

using platform::ControlKind;

const platform::DialogTemplate& CExcludeRegion::GetDialogTemplate() {
  static const platform::DialogTemplate tmpl = [] {
    platform::DialogTemplate t;
    t.id = kDialogId;
    t.title = u"検索領域からの除外設定";
    t.style |= platform::kDlgCenter;
    t.cx = 275;
    t.cy = 145;
    t.controls = {
        {-1, ControlKind::GroupBox, u"varnokeが各種処理で行う検索から除外したい範囲を設定します ;", 8,
         8, 259, 109, platform::kStyleNone},
        {kCheckGansho, ControlKind::AutoCheckBox,
         u"【書類名】特許願（実用新案登録願）から次の【書類名】までを除外", 19, 24, 217, 10,
         platform::kTabStop},
        {kCheckBeforeClaim, ControlKind::AutoCheckBox,
         u"【書類名】特許請求の範囲（実用新案登録請求の範囲）より文書先頭側を除外", 19, 40, 242, 10,
         platform::kTabStop},
        {kCheckFreeStr, ControlKind::AutoCheckBox, u"次の欄の内容を除外 ;", 19, 56, 78, 10,
         platform::kTabStop},
        {kEditFreeStr, ControlKind::Edit, u"", 30, 68, 220, 33,
         platform::kMultiLine | platform::kAutoVScroll | platform::kBorder | platform::kTabStop},
        {IDOK, ControlKind::DefPushButton, u"更新して閉じる(&U)", 63, 123, 62, 14, platform::kTabStop},
        {IDCANCEL, ControlKind::PushButton, u"キャンセル", 127, 123, 39, 14, platform::kTabStop},
        {kHelpButton, ControlKind::PushButton, u"ヘルプ(&H)", 175, 123, 38, 14, platform::kTabStop},
    };
    return t;
  }();
  return tmpl;
}

bool CExcludeRegion::OnInitDialog() {
  GetDlgItem(kCheckGansho)->check = ExcludeGansho ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kCheckBeforeClaim)->check = ExcludeBeforeClaim ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kCheckFreeStr)->check = ExcludeFreeStr ? BST_CHECKED : BST_UNCHECKED;
  platform::Control* edit = GetDlgItem(kEditFreeStr);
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
  return SaveSettingsOrTell(ini, SetExcludeRegionSettings(ini, s), box, u"検索領域からの除外設定");
}
