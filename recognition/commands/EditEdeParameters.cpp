// recognition/commands/EditEdeParameters.cpp - the settings around dialog 229.
#include "recognition/commands/EditEdeParameters.h"

#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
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
  ini.SetLongString(kEdePrmSection, kEdePrmGuardKey, dlg.Guard);
  ini.SetLongString(kEdePrmSection, kEdePrmNotElmKey, dlg.NotElm);
  ini.SetLongString(kEdePrmSection, kEdePrmNotElmAfterKey, dlg.NotElmAfter);
  ini.SetLongString(kEdePrmSection, kEdePrmNotFugouButElmKey, dlg.NotFugouButElm);
  ini.SetString(u"Option", u"RegEditSw", u"Modified");
  ini.Save();
}
