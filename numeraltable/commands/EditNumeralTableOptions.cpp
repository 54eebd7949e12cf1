// numeraltable/commands/EditNumeralTableOptions.cpp - the settings around dialog 217.
#include "numeraltable/commands/EditNumeralTableOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/frame/Messages.h"
#include "numeraltable/commands/FTOptEdit.h"
#include "numeraltable/commands/SimpleFugouhyou.h"

// Loads the stored options into the dialog, saves them once confirmed and, if asked, makes the
// table.
bool EditNumeralTableOptions(KernelApi& k) {
  const std::u16string path = SettingsFilePath(k);
  CFTOptEdit dlg;
  dlg.SetOptions(ReadNumeralTableOptions(path));
  dlg.SetHelp(k.GetHelpFilePath(), kNumeralTableOptionsHelpTopic);
  dlg.DoModal();
  // OnOK sets 1 and the make-table button 3; any other result stores nothing.
  if (dlg.Result != 1 && dlg.Result != 3) return true;
  {
    CIniFile ini(path);
    CCustomMessageBox box;
    InitMessageBox(k, box);
    if (!SaveSettingsOrTell(ini, SetNumeralTableOptions(ini, dlg.Options()), box, u"符号表オプションの編集"))
      return false;
  }
  // Runs after the block above has ended, so the settings file object is gone before the table is
  // made.
  if (dlg.Result == 3) CreateSimpleFugouhyou(k);
  return true;
}
