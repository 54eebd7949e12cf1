#include "services/layout/LayoutPresets.h"

#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/com/Variant.h"

namespace {

// Every length is a whole or half millimetre figure times 2.834646 points,
// held in single precision.
constexpr DocFmtPreset kPresets[] = {
    {42.519691f, 43.937012f, 52.440952f, 52.440952f, 28.346460f, 28.346460f, 1, 15.0f},
    {65.196861f, 85.039383f, 52.440952f, 52.440952f, 28.346460f, 28.346460f, 1, 23.5f},
    {65.196861f, 85.039383f, 77.952766f, 77.952766f, 28.346460f, 28.346460f, 3, 23.5f},
};
constexpr DocFmtPreset kDrawingMargins{22.677168f, 22.677168f, 51.023628f, 51.023628f,
                                       22.677168f, 22.677168f, 1, 0.0f};

constexpr std::u16string_view kNames[] = {u"40字×50行", u"40字×29行", u"36字×29行"};
constexpr std::u16string_view kLayoutReport = u"となるように、余白と行送りを設定しました。";

void ShowInfo(KernelApi& k, std::u16string_view text) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.ShowInfoText(text);
}

}  // namespace

std::optional<DocFmtPreset> DocFmtPresetRow(std::int64_t preset) {
  if (preset < 1 || preset > 3) return std::nullopt;
  return kPresets[preset - 1];
}

const DocFmtPreset& DrawingMargins() { return kDrawingMargins; }

std::u16string DocFmtPresetName(std::int64_t preset) {
  if (preset < 1 || preset > 3) return u"";
  return std::u16string(kNames[preset - 1]);
}

void FireDocFmtSet(KernelApi& k, const DocFmtPreset& row) {
  k.Fire_DocFmtSet(row.TopMg, row.BottomMg, row.LeftMg, row.RightMg, row.HeaderDist,
                   row.FooterDist, row.LayOutMode, row.LineSpace);
}

std::u16string FireDocFmtPreset(KernelApi& k, std::int64_t preset) {
  k.UndoRecordStart(u"vn文書フォーマット");
  if (const auto row = DocFmtPresetRow(preset)) FireDocFmtSet(k, *row);
  k.UndoRecordEnd();
  return DocFmtPresetName(preset);
}

void ApplyDocFmtPreset(KernelApi& k, std::int64_t preset, bool showMessage) {
  const std::u16string report = FireDocFmtPreset(k, preset) + std::u16string(kLayoutReport);
  if (showMessage) ShowInfo(k, report);
}

void SetDocumentLayout(KernelApi& k, std::int64_t preset, bool interactive) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  if (interactive &&
      box.Show(u"右下余白にページ番号を付加しますか？", u"体裁の設定", MB_YESNO | MB_ICONQUESTION) ==
          IDYES) {
    k.UndoRecordStart(u"vnページ番号");
    k.Fire_PageNumAdd(VARIANT_FALSE);
    k.UndoRecordEnd();
  }
  const std::u16string name = FireDocFmtPreset(k, preset);
  if (interactive) box.ShowInfoText(name + std::u16string(kLayoutReport));
}

void SetSmallMarginsForDrawings(KernelApi& k) {
  FireDocFmtSet(k, kDrawingMargins);
  ShowInfo(k,
           u"大サイズの図面を貼り付けてもページからはみ出さないように、図面の上下左右余白を小さく設定しました。");
}
