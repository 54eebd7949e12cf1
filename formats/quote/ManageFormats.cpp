/*
 * Runs one edit session on a format list: the held formats are copied into a dialog on the stack,
 * and only result 1 leads on to storing the list in the ini object and then saving it.
 */
#include "formats/quote/ManageFormats.h"

#include <string>

#include "formats/FormatStore.h"
#include "formats/lists/FormatLists.h"
#include "formats/lists/SaveFormatList.h"
#include "formats/quote/FmtManage.h"
#include "foundation/store/IniFile.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::u16string_view kCaption = u"自動引用入力フォーマットの管理";

}  // namespace

void ManageFormats(KernelApi& k, std::int64_t kind) {
  if (kind != 1 && kind != 2) return;
  const bool claims = kind == 1;
  CIniFile ini(SettingsFilePath(k));
  CFmtManage dlg;
  dlg.Init(claims ? u"c" : u"f", kMaxFormatEntries, k.GetHelpFilePath(), claims ? 10201 : 10202);
  const std::int64_t count = claims ? GetClaimFormatCount(k) : GetFigFormatCount(k);
  // Formats are numbered from 1 and appended in that order, so the dialog's rows keep the order of
  // the held list.
  for (std::int64_t i = 1; i <= count; ++i) {
    std::u16string text, drive;
    if (claims) GetClaimFormat(k, i, text, drive);
    else GetFigFormat(k, i, text, drive);
    dlg.AddFormat(text, drive);
  }
  dlg.DoModal();
  if (dlg.GetResult() != 1) return;
  const FormatSection section = claims ? FormatSection::Claim : FormatSection::Fig;
  // A failed store returns before the save, so the held list keeps its loaded flag.
  if (!StoreFormatList(k, ini, section, dlg.Entries().Entries(), kCaption)) return;
  // Only a saved list makes the held one stale; otherwise the file is as it was.
  if (SaveFormatSettings(k, ini, kCaption)) k.State().FormatListsLoaded = false;
}
