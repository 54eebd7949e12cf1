// numeraltable/commands/ReportLines.h - the lines of a numeral-table report, written through the FT events.
//
// A report run writes its table into the report document that FTDocAdd
// opened on the Word side: one FTTypeText per enabled entry of each line, in
// the lines' sorted order, then, with the numeral-variant check, a section
// listing the variant groups. The progress window shows how far it got.
//
//   const std::int64_t chars = WriteTableLines(k, entries, lines, settings, progress);
//   if (settings.DisUniteCheckFugou) WriteVariantSection(k, entries, groups, settings, progress);
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/ui/Progress.h"
#include "kernel/api/KernelApi.h"
#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"
#include "numeraltable/commands/ReportSettings.h"

/// Word highlight colours of the report: alternate marked lines and variant groups.
inline constexpr std::int32_t kReportYellow = 7;
inline constexpr std::int32_t kReportTurquoise = 3;

/// Heading of the variant section when groups were found, and when none was.
inline constexpr char16_t kVariantsFoundHeading[] = u"　　−−■符号の揺れが以下のとおり検出されました。";
inline constexpr char16_t kNoVariantsHeading[] = u"　　−−■符号の揺れは検出されませんでした。";

/// The table lines, in the order of `lines`. For each enabled entry of a
/// line (entries refer to `entries` by index) fires FTTypeText(EFLeft,
/// Element, Fugou, EFRight, colour, ShijigoCheckHighLightLen, RightAlign as
/// -1/0), except an entry that was the last one written for the line before
/// (a numeral group filed under consecutive lines is written once there).
/// The contexts are sent empty without GrayOut. The colour is 0 for a line
/// not marked ElementMismatch; marked lines take 7, 3, 7, … in turn, also
/// across unmarked lines between them and also without DisUniteCheck, which
/// only sends 0 in their place. Progress: "レポートに書込み中...", position
/// 100, then "レポートに書込み中(n)..." and 100 + n × 100 / total after the
/// n-th line written (total: every enabled entry of every line); the window
/// is given 10 ms (Sleep) only when that position moved, so a table of any
/// length pauses at most 100 times. Returns the code units of Element +
/// Fugou over the lines written.
std::int64_t WriteTableLines(KernelApi& k, const std::vector<FugouEntry>& entries,
                             const FugouLineList& lines, const FugouReportSettings& settings,
                             CProgress& progress);

/// The variant section of `groups` groups (VariantGroup 1..groups of the
/// entries): FTTypeTextSec with kNoVariantsHeading when there is none;
/// otherwise kVariantsFoundHeading, then for each group in turn its enabled
/// entries in list order, each an FTTypeText with its contexts (whatever
/// GrayOut says), colour 7 for odd and 3 for even groups, no demonstrative
/// mark and RightAlign as -1/0. Progress "符号の揺れをレポートに書込み中...",
/// position 200, then "符号の揺れをレポートに書込み中(n)..." at
/// 200 + n × 100 / (entries of all groups).
void WriteVariantSection(KernelApi& k, const std::vector<FugouEntry>& entries, std::int64_t groups,
                         const FugouReportSettings& settings, CProgress& progress);
