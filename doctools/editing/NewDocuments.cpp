/*
 * Creates an empty document through kernel events and lays it out, either for a description or for
 * drawings. The description path reads the last choices from the settings, lets the user change
 * them in a dialog, stores them and only then fires the events. The drawing path asks nothing and
 * goes straight to the events.
 */
#include "doctools/editing/NewDocuments.h"

#include "doctools/editing/DocumentNewFmtSet.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/com/Variant.h"
#include "services/layout/LayoutPresets.h"

namespace {

constexpr std::int64_t kHelpTopic = 10367;

std::u16string NewSpecDocumentReport(std::int64_t preset, bool pageNumbers) {
  std::u16string report =
      u"請求の範囲・明細書・要約書のフォーマットを適用して、新規文書を作成しました。\r"
      u"この新規文書には、@の体裁が設定され";
  report += pageNumbers ? u"、また、右下余白にページ番号が付加されました。" : u"ました。";
  // The placeholder sits in the part both endings share, so one replacement serves either form of
  // the report.
  ReplaceAll(report, u"@", DocFmtPresetName(preset));
  return report;
}

}  // namespace

void CreateNewSpecDocument(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  CDocumentNewFmtSet dlg;
  {
    const CIniFile ini(SettingsFilePath(k));
    dlg.AddPageNumbers = ini.GetBool(u"Option", u"DocNewPageNumAdd", true);
    // A stored number outside 1 to 3 does no harm to the later steps: the dialog shows it as the
    // first layout and OnOK returns 1, so what is saved and applied is within the range.
    dlg.Preset = ini.GetInt(u"Option", u"DocNewFmt", 1);
  }
  dlg.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  dlg.DoModal();
  if (dlg.Confirmed != 1) return;
  {
    CIniFile ini(SettingsFilePath(k));
    // The second setting is written only if the first write succeeds. The document is created
    // whatever the save reports, because its result is not tested here.
    SaveSettingsOrTell(ini,
                       ini.SetInt(u"Option", u"DocNewFmt", dlg.Preset) &&
                           ini.SetBool(u"Option", u"DocNewPageNumAdd", dlg.AddPageNumbers),
                       box, u"原稿の新規作成");
  }
  k.Fire_ScreenUpdate(VARIANT_FALSE);
  k.Fire_DocAdd(u"NODELETE");
  ApplyDocFmtPreset(k, dlg.Preset, false);
  if (dlg.AddPageNumbers) k.Fire_PageNumAdd(VARIANT_FALSE);
  k.Fire_ScreenUpdate(VARIANT_TRUE);
  box.ShowInfoText(NewSpecDocumentReport(dlg.Preset, dlg.AddPageNumbers));
}

void CreateNewDrawingDocument(KernelApi& k) {
  k.Fire_ScreenUpdate(VARIANT_FALSE);
  k.Fire_DocAdd(u"");
  FireDocFmtSet(k, DrawingMargins());
  k.Fire_PrintView(1);
  k.Fire_ScreenUpdate(VARIANT_TRUE);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.ShowInfoText(u"図面貼付け用の新規文書を作成しました。");
}
