// numeraltable/commands/FugouhyouReport.h - one report run: the table of one text written into the report document.
//
// The simple numeral table makes one run per part of the document. A run
// builds the table of its text and, when it found entries, writes it: the
// first run that does asks the Word side for the report document and its
// title, every run writes its section heading, its lines and, with the
// numeral-variant check, the variant section.
//
//   FugouReportRequest r;
//   r.Text = part;  r.SectionTitle = title;  r.OpenReport = !opened;
//   r.Settings = ReportSettingsFrom(options);  r.HelpFile = k.GetHelpFilePath();  r.HelpTopic = 10366;
//   const FugouReportOutcome out = WriteFugouhyouReport(k, r);
//   opened = opened || out.ReportOpened;
#pragma once

#include <cstdint>
#include <string>

#include "kernel/api/KernelApi.h"
#include "numeraltable/commands/ReportSettings.h"

/// What one run is asked to do.
struct FugouReportRequest {
  std::u16string Text;          ///< the prepared text to build the table of
  std::u16string SectionTitle;  ///< heading of this part; "" for an unsplit run
  bool OpenReport = false;      ///< create the report document and write its title
  bool SelectionOnly = false;   ///< the text is the user's selection (marks the title)
  FugouReportSettings Settings;
  std::u16string HelpFile;      ///< help of the builder's questions
  std::int64_t HelpTopic = 0;
};

/// What one run found and did.
struct FugouReportOutcome {
  std::u16string JumpText;           ///< the builder's jump records
  std::int64_t EntryCount = 0;       ///< entries, disabled and numeral-only ones included
  std::int64_t NumeralOnlyCount = 0; ///< numeral-only lines added
  bool ShijigoFound = false;         ///< the demonstrative check marked an entry
  bool ReportOpened = false;         ///< this run opened the report document
};

/// Title of the report: "簡易符号表（varnoke）", with "《選択範囲のみ》" for a selection.
[[nodiscard]] std::u16string FugouReportTitle(bool selectionOnly);

/// One run. Builds the table of the request's text with the kernel's current
/// patterns, the settings, the help and the internal log of
/// InternalLog\LogSwitch (the builder may ask the numeral-only range). With no
/// entry it ends there: nothing fired, no window, no log file. Otherwise,
/// with a progress window (range 0 to 200, 300 with the variant check):
/// StatusBarOut("レポート文書を作成中です...", false); when asked to open the
/// report: StatusBarOut("", false), FTDocAdd(document name), the title
/// between UndoRecordStart("vn符号表タイトル") and UndoRecordEnd, then
/// UndoRecordStart("vn符号表作成"), left open for the command to close; the
/// section heading (FTTypeTextSec) when there is one; the table lines and
/// the variant section (ReportLines.h); "終了しています..." with a 100 ms
/// pause; StatusBarOut("", false); the characters of the lines counted in
/// the activation log; and, when LogSwitch is not 0, the build's log
/// written with WriteDebugLogFile under "FugouTableCreate".
[[nodiscard]] FugouReportOutcome WriteFugouhyouReport(KernelApi& k, const FugouReportRequest& request);
