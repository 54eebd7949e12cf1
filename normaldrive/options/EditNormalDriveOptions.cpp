// normaldrive/options/EditNormalDriveOptions.cpp - the settings around dialog 219.
#include "normaldrive/options/EditNormalDriveOptions.h"

#include "kernel/frame/Messages.h"
#include "normaldrive/options/NormalDriveOptEdit.h"

bool EditNormalDriveOptions(KernelApi& k) {
  const std::u16string path = SettingsFilePath(k);
  CNormalDriveOptEdit dlg;
  dlg.SetValues(ReadNormalDriveOptions(path));
  dlg.SetHelp(k.GetHelpFilePath(), 10404);
  dlg.DoModal();
  if (dlg.Result != 1) return true;
  return WriteNormalDriveOptions(path, dlg.Values());
}
