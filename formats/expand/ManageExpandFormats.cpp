#include "formats/expand/ManageExpandFormats.h"

#include "formats/FormatStore.h"
#include "formats/expand/ExpFmtManage.h"
#include "formats/lists/SaveFormatList.h"
#include "foundation/store/IniFile.h"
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
  if (!StoreFormatList(k, ini, FormatSection::Expand, dlg.Entries().Entries(), kCaption)) return;
  ini.DeleteKey(u"Option", u"LastSelExpFmt");
  (void)SaveFormatSettings(k, ini, kCaption);
}
