/*
 * Turns a preset number into page margins and line spacing, and sends them out through the
 * kernel's DocFmtSet event. ApplyDocFmtPreset is the full path: look up the row, fire it inside an
 * undo record, build the report and show it if asked.
 */
#include "services/layout/LayoutPresets.h"

#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

// Every length is a whole or half millimetre figure times 2.834646 points,
// held in single precision.
constexpr DocFmtPreset kPresets[] = {
    {42.519691f, 43.937012f, 52.440952f, 52.440952f, 28.346460f, 28.346460f, 1, 15.0f},
    {65.196861f, 85.039383f, 52.440952f, 52.440952f, 28.346460f, 28.346460f, 1, 23.5f},
    {65.196861f, 85.039383f, 77.952766f, 77.952766f, 28.346460f, 28.346460f, 3, 23.5f},
};
// Kept apart from kPresets, so no preset number reaches it. Its 22.677168 is 8 mm and its
// 51.023628 is 18 mm.
constexpr DocFmtPreset kDrawingMargins{22.677168f, 22.677168f, 51.023628f, 51.023628f,
                                       22.677168f, 22.677168f, 1, 0.0f};

// Parallel to kPresets by index: preset 3 is the 36-character name, and its row has side margins
// of 27.5 mm instead of 18.5 mm.
constexpr std::u16string_view kNames[] = {u"40字×50行", u"40字×29行", u"36字×29行"};
constexpr std::u16string_view kLayoutReport = u"となるように、余白と行送りを設定しました。";

}  // namespace

std::optional<DocFmtPreset> DocFmtPresetRow(std::int64_t preset) {
  // Presets count from 1, so 1 reads row 0, while 0 and 4 are refused before the array is indexed.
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
  // Stands outside the test so that the record is closed for an unknown preset as well; that call
  // fires nothing and returns an empty name.
  k.UndoRecordEnd();
  return DocFmtPresetName(preset);
}

std::u16string DocFmtReport(std::u16string_view presetName) {
  return std::u16string(presetName) + std::u16string(kLayoutReport);
}

void ApplyDocFmtPreset(KernelApi& k, std::int64_t preset, bool showMessage) {
  // The layout is applied while the report is being built, so this must run even when no message
  // is wanted.
  const std::u16string report = DocFmtReport(FireDocFmtPreset(k, preset));
  if (!showMessage) return;
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.ShowInfoText(report);
}
