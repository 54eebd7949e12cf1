// numeraltable/commands/FugouhyouReport.cpp - build, then open the report, write the section and its lines.
#include "numeraltable/commands/FugouhyouReport.h"

#include "foundation/log/InternalLog.h"
#include "foundation/ui/Progress.h"
#include "kernel/frame/CommandLog.h"
#include "kernel/frame/DebugLog.h"
#include "kernel/frame/DriveLog.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/commands/ReportLines.h"
#include "platform/ui/UiBackend.h"
#include "recognition/snapshot/PatternSnapshot.h"

namespace {

constexpr std::uint32_t kClosingPauseMs = 100;

/// The progress window of one run; gone however the run ends.
class ReportProgress {
 public:
  explicit ReportProgress(int high) {
    window_.Create();
    window_.ClearText();
    window_.SetRange(0, high);
  }
  // On the normal path WriteFugouhyouReport has already called DestroyWindow before its last
  // status-bar call, and this is a second call. It is what removes the window when an exception
  // leaves the run early.
  ~ReportProgress() { window_.DestroyWindow(); }
  ReportProgress(const ReportProgress&) = delete;
  ReportProgress& operator=(const ReportProgress&) = delete;
  CProgress& Window() { return window_; }

 private:
  CProgress window_;
};

// Has to run before Build, which works with the patterns, switches and log set here. The builder
// is handed the address of the log, so the log must stay alive while it builds. The settings go in
// unchanged: the rule that the demonstrative check needs GrayOut is applied by ReportSettingsFrom,
// and settings filled in by hand bypass it.
void Configure(KernelApi& k, const FugouReportRequest& r, FugouTableBuilder& b, InternalLog& log) {
  LoadPatternsFromMPattern(k, b.Patterns);
  b.SetHelp(r.HelpFile, r.HelpTopic);
  b.SetTitle(r.SectionTitle);
  b.SetGrayOut(r.Settings.GrayOut);
  b.SetRightAlign(r.Settings.RightAlign);
  b.SetDisUniteCheck(r.Settings.DisUniteCheck);
  b.SetShijigoCheck(r.Settings.ShijigoCheck);
  b.SetBlankFugouOut(r.Settings.BlankFugouOut);
  b.SetDisUniteCheckFugou(r.Settings.DisUniteCheckFugou);
  b.SetKakkoDel(r.Settings.KakkoDel);
  b.SetLog(&log);
}

}  // namespace

std::u16string FugouReportTitle(bool selectionOnly) {
  std::u16string title = u"簡易符号表（varnoke）";
  if (selectionOnly) title += u"《選択範囲のみ》";
  return title;
}

FugouReportOutcome WriteFugouhyouReport(KernelApi& k, const FugouReportRequest& request) {
  FugouTableBuilder builder;
  InternalLog log = MakeCommandLog(k);
  Configure(k, request, builder, log);
  builder.Build(request.Text);

  FugouReportOutcome out;
  out.JumpText = builder.GetJumpText();
  out.EntryCount = builder.GetEntryCount();
  out.NumeralOnlyCount = builder.GetResultCount();
  // JumpText and both counts are already filled in for the caller. ReportOpened stays false, so a
  // caller that opens the report on demand asks again with its next part, and an empty first part
  // leaves no empty report.
  if (out.EntryCount == 0) return out;
  const std::vector<FugouEntry> entries = builder.GetEntries();
  const FugouLineList lines = builder.GetLines();

  // The bar is divided into stages of 100: opening and title, then the table lines, then the
  // variant section if it is written. WriteTableLines and WriteVariantSection start at the fixed
  // positions 100 and 200, so a change of scale has to be made there as well.
  const int high = request.Settings.DisUniteCheckFugou ? 300 : 200;
  ReportProgress progress(high);
  CProgress& window = progress.Window();
  window.SetText(u"レポート文書を開いています...");
  window.SetPos(0);
  k.Fire_StatusBarOut(u"レポート文書を作成中です...", 0);

  if (request.OpenReport) {
    const std::u16string title = FugouReportTitle(request.SelectionOnly);
    k.Fire_StatusBarOut(u"", 0);
    window.SetNotTopmost();
    k.Fire_FTDocAdd(k.GetDocumentName());
    window.SetText(u"タイトルを出力しています...");
    window.SetPos(50);
    // The title gets an undo record of its own, closed before the next one starts. The second
    // record is started only by the run that opens the report; later runs start none, and their
    // output falls into the one left open here.
    k.UndoRecordStart(u"vn符号表タイトル");
    k.Fire_FTOutputTitle(title);
    k.UndoRecordEnd();
    out.ReportOpened = true;
    k.UndoRecordStart(u"vn符号表作成");
  }
  if (!request.SectionTitle.empty()) k.Fire_FTTypeTextSec(request.SectionTitle);

  const std::int64_t characters = WriteTableLines(k, entries, lines, request.Settings, window);
  if (request.Settings.DisUniteCheckFugou) {
    WriteVariantSection(k, entries, builder.GetFugouVariantCount(), request.Settings, window);
  }

  window.SetText(u"終了しています...");
  window.SetPos(high);
  platform::PauseForRepaint(kClosingPauseMs);
  window.DestroyWindow();

  k.Fire_StatusBarOut(u"", 0);
  // Counts only what WriteTableLines returned. The title, the headings and the lines repeated in
  // the variant section are left out.
  DriveLogCount(k, 0, 0, 0, 0, characters);
  out.ShijigoFound = builder.GetShijigoFound();
  if (log.Mode != 0) WriteDebugLogFile(k, log.GetMessages().Join(u"\n"), u"FugouTableCreate");
  return out;
}
