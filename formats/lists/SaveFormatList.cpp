#include "formats/lists/SaveFormatList.h"

#include <cstdint>
#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

bool StoreFormatList(KernelApi& k, CIniFile& ini, FormatSection section, const std::vector<FormatEntry>& entries,
                     std::u16string_view caption) {
  std::int64_t refused = 0;
  if (WriteFormatList(ini, section, entries, &refused)) return true;
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.Show(u"フォーマット" + IntToStr(refused) +
               u"は設定ファイルに保存できないため、フォーマットの一覧を保存しませんでした。",
           caption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool SaveFormatSettings(KernelApi& k, CIniFile& ini, std::u16string_view caption) {
  ini.SetString(u"Option", u"RegEditSw", u"Modified");
  CCustomMessageBox box;
  InitMessageBox(k, box);
  return SaveSettingsOrTell(ini, box, caption, u"フォーマットの一覧");
}
