// services/layout/LayoutPresets.h - the page layouts of a filing.
//
// Three presets lay out the description, claims and abstract ("40字×50行",
// "40字×29行", "36字×29行"); one margin set suits drawing pages. The kernel
// never touches the page: each layout is one DocFmtSet event that the Word
// side carries out on the active document.
//
//   ApplyDocFmtPreset(k, 1, false);   // preset 1 on the document just added
//
// The commands that set them on the current document are doctools'
// (doctools/editing/LayoutCommands.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KernelApi;

/// The arguments of DocFmtSet, in its order: margins, header and footer
/// distances and line pitch in points, the page layout mode.
struct DocFmtPreset {
  float TopMg = 0;
  float BottomMg = 0;
  float LeftMg = 0;
  float RightMg = 0;
  float HeaderDist = 0;
  float FooterDist = 0;
  std::int32_t LayOutMode = 0;
  float LineSpace = 0;
};

/// The row of preset 1, 2 or 3; nullopt for any other number.
[[nodiscard]] std::optional<DocFmtPreset> DocFmtPresetRow(std::int64_t preset);
/// The small margins of drawing pages (line pitch 0: left as it is).
[[nodiscard]] const DocFmtPreset& DrawingMargins();
/// "40字×50行", "40字×29行", "36字×29行" for presets 1 to 3; "" otherwise.
[[nodiscard]] std::u16string DocFmtPresetName(std::int64_t preset);

/// Fires DocFmtSet with the row's arguments.
void FireDocFmtSet(KernelApi& k, const DocFmtPreset& row);

/// Opens the undo record "vn文書フォーマット", fires DocFmtSet with the
/// preset's row (only for presets 1 to 3), closes the record (both only for
/// WordVersion 2010 or later) and returns the preset's name ("" for a number
/// that names no preset: the record is then empty).
std::u16string FireDocFmtPreset(KernelApi& k, std::int64_t preset);

/// The report of a layout set: `presetName` followed by
/// "となるように、余白と行送りを設定しました。".
[[nodiscard]] std::u16string DocFmtReport(std::u16string_view presetName);

/// FireDocFmtPreset, then with showMessage the report (DocFmtReport) in an
/// information box without caption. The new description document and the claim dependency report
/// call it on the document they have just added, without the report.
void ApplyDocFmtPreset(KernelApi& k, std::int64_t preset, bool showMessage);
