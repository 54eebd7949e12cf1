// recognition/commands/EditEdeParameters.cpp - the settings around dialog 229.
#include "recognition/commands/EditEdeParameters.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/frame/Messages.h"
#include "recognition/commands/EdeManage.h"
#include "recognition/ede/EdePatternLoading.h"

// Carries the four stored values through the dialog and back: they are read from the settings
// file, handed over before DoModal, and taken from the dialog's own fields afterwards, provided it
// reports a modification.
void EditEdeParameters(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CEdeManage dlg;
  const EdeParameters stored = ReadEdeParameters(ini);
  dlg.SetValues(stored.Guard, stored.NotElm, stored.NotElmAfter, stored.NotFugouButElm);
  dlg.SetHelp(k.GetHelpFilePath(), 10403);
  dlg.DoModal();
  if (!dlg.GetModified()) return;
  // The && stops at a failed SetEdeParameters, so RegEditSw becomes "Modified" only after the
  // values themselves were set.
  const bool allSet = SetEdeParameters(ini, {dlg.Guard, dlg.NotElm, dlg.NotElmAfter, dlg.NotFugouButElm}) &&
                      ini.SetString(u"Option", u"RegEditSw", u"Modified");
  CCustomMessageBox box;
  InitMessageBox(k, box);
  SaveSettingsOrTell(ini, allSet, box, u"EDEパラメータ編集");
}
