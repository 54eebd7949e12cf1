// numeraltable/commands/EditNumeralTableOptions.cpp - the settings around dialog 217.
#include "numeraltable/commands/EditNumeralTableOptions.h"

#include "kernel/frame/Messages.h"
#include "numeraltable/commands/FTOptEdit.h"
#include "numeraltable/commands/SimpleFugouhyou.h"

bool EditNumeralTableOptions(KernelApi& k) {
  const std::u16string path = SettingsFilePath(k);
  CFTOptEdit dlg;
  dlg.SetOptions(ReadNumeralTableOptions(path));
  dlg.SetHelp(k.GetHelpFilePath(), kNumeralTableOptionsHelpTopic);
  dlg.DoModal();
  if (dlg.Result != 1 && dlg.Result != 3) return true;
  if (!WriteNumeralTableOptions(path, dlg.Options())) return false;
  if (dlg.Result == 3) CreateSimpleFugouhyou(k);
  return true;
}
