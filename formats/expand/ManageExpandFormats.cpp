#include "formats/expand/ManageExpandFormats.h"

#include "formats/FormatStore.h"
#include "formats/expand/ExpFmtManage.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::int64_t kHelpTopic = 10321;
constexpr std::u16string_view kCaption = u"数値展開入力用フォーマットの管理";

}  // namespace

void ManageExpandFormats(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CExpFmtManage dlg;
  dlg.SetMaxAndHelp(kMaxFormatEntries, k.GetHelpFilePath(), kHelpTopic);
  for (const FormatEntry& f : ReadFormatList(ini, FormatSection::Expand)) dlg.AddFormat(f.Text, f.Name);
  dlg.DoModal();
  if (dlg.GetResult() != 1) return;

  CCustomMessageBox box;
  InitMessageBox(k, box);
  std::int64_t refused = 0;
  if (!WriteFormatList(ini, FormatSection::Expand, dlg.Entries().Entries(), &refused)) {
    box.Show(u"フォーマット" + IntToStr(refused) +
                 u"は設定ファイルに保存できないため、フォーマットの一覧を保存しませんでした。",
             kCaption, MB_OK | MB_ICONEXCLAMATION);
    return;  // nothing was changed in the store
  }
  ini.DeleteKey(u"Option", u"LastSelExpFmt");
  ini.SetString(u"Option", u"RegEditSw", u"Modified");
  if (!ini.Save()) {
    ini.Reset();  // the store would try again when it goes, after the user was told
    box.Show(u"次のファイルに書き込めなかったため、フォーマットの一覧を保存できませんでした ;\r\r" +
                 SettingsFilePath(k),
             kCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}
