// claims/wordingfmt/SaveWordingSettings.cpp - set, save, or reset and tell.
#include "claims/wordingfmt/SaveWordingSettings.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

// Stores a group of settings in two stages, first setting the values in ini and then saving it. A
// refused value is reported here, while a failed save is left to SaveSettingsOrTell.
bool SaveWordingSettings(KernelApi& k, CIniFile& ini, std::span<const WordingKeyValue> values,
                         std::u16string_view what) {
  bool stored = true;
  // SetString stands left of && so that it still runs for the remaining values after one was
  // refused.
  for (const WordingKeyValue& v : values) stored = ini.SetString(u"Option", v.Key, v.Value) && stored;
  if (stored) {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    return SaveSettingsOrTell(ini, box, u"従属表現フォーマット", what);
  }
  ini.Reset();
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.Show(u"パラメータに保存できない文字が含まれているため、" + std::u16string(what) + u"を保存できませんでした。",
           u"従属表現フォーマット", MB_OK | MB_ICONEXCLAMATION);
  return false;
}
