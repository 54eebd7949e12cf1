// normaldrive/options/EditNormalDriveOptions.cpp - the settings around dialog 219.
#include "normaldrive/options/EditNormalDriveOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/frame/Messages.h"
#include "normaldrive/options/NormalDriveOptEdit.h"

// Runs the dialog on a copy of the stored values and opens the store for writing only once Result
// is 1. A cancelled dialog returns true as well, so the caller cannot tell it from a successful
// save.
bool EditNormalDriveOptions(KernelApi& k) {
  const std::u16string path = SettingsFilePath(k);
  CNormalDriveOptEdit dlg;
  dlg.SetValues(ReadNormalDriveOptions(path));
  dlg.SetHelp(k.GetHelpFilePath(), 10404);
  dlg.DoModal();
  if (dlg.Result != 1) return true;
  CIniFile ini(path);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  return SaveSettingsOrTell(ini, SetNormalDriveOptions(ini, dlg.Values()), box, u"通常ドライブのオプション設定");
}
