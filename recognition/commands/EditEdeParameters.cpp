// recognition/commands/EditEdeParameters.cpp - the settings around dialog 229.
#include "recognition/commands/EditEdeParameters.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/frame/Messages.h"
#include "recognition/commands/EdeManage.h"
#include "recognition/ede/EdePatternLoading.h"

void EditEdeParameters(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CEdeManage dlg;
  dlg.SetValues(ini.GetLongString(kEdePrmSection, kEdePrmGuardKey, kEdePrmGuardDefault),
                ini.GetLongString(kEdePrmSection, kEdePrmNotElmKey, kEdePrmNotElmDefault),
                ini.GetLongString(kEdePrmSection, kEdePrmNotElmAfterKey, kEdePrmNotElmAfterDefault),
                ini.GetLongString(kEdePrmSection, kEdePrmNotFugouButElmKey, kEdePrmNotFugouButElmDefault));
  dlg.SetHelp(k.GetHelpFilePath(), 10403);
  dlg.DoModal();
  if (!dlg.GetModified()) return;
  const bool allSet = ini.SetLongString(kEdePrmSection, kEdePrmGuardKey, dlg.Guard) &&
                      ini.SetLongString(kEdePrmSection, kEdePrmNotElmKey, dlg.NotElm) &&
                      ini.SetLongString(kEdePrmSection, kEdePrmNotElmAfterKey, dlg.NotElmAfter) &&
                      ini.SetLongString(kEdePrmSection, kEdePrmNotFugouButElmKey, dlg.NotFugouButElm) &&
                      ini.SetString(u"Option", u"RegEditSw", u"Modified");
  CCustomMessageBox box;
  InitMessageBox(k, box);
  SaveSettingsOrTell(ini, allSet, box, u"EDEパラメータ編集");
}
