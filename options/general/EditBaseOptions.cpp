// options/general/EditBaseOptions.cpp - the settings around dialog 228.
#include "options/general/EditBaseOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "options/general/BaseOptEdit.h"
#include "options/general/BaseOptions.h"

// Passes the stored options through dialog 228: they go in with SetValues and come back from the
// dialog's members only when Result is 1.
bool EditBaseOptions(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  BaseOptions o = ReadBaseOptions(ini);
  CBaseOptEdit dlg;
  dlg.SetValues(o.SBarOut, o.Accesskey, o.BeginGroup, o.CmdWindowFontSize);
  dlg.SetHelp(k.GetHelpFilePath(), 10402);
  dlg.DoModal();
  if (dlg.Result != 1) return true;
  o.SBarOut = dlg.Mode;
  o.Accesskey = dlg.AccessKeys;
  o.BeginGroup = dlg.GroupPositions;
  o.CmdWindowFontSize = dlg.GetFontSize();
  CCustomMessageBox box;
  InitMessageBox(k, box);
  // SetBaseOptions runs as an argument, so the store already holds the normalised values when
  // SaveSettingsOrTell starts, and its result tells that function whether they were all accepted.
  return SaveSettingsOrTell(ini, SetBaseOptions(ini, o), box, u"基本オプション");
}
