// numeraltable/commands/SimpleFugouhyou.cpp - checks, preparation, the runs per part and the closing events.
#include "numeraltable/commands/SimpleFugouhyou.h"

#include <vector>

#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SelScopePrompt.h"
#include "kernel/frame/Messages.h"
#include "numeraltable/NumeralTableOptions.h"
#include "numeraltable/TableText.h"
#include "numeraltable/commands/FTOptEdit.h"
#include "numeraltable/commands/FugouhyouReport.h"
#include "numeraltable/commands/WordFugouPatterns.h"
#include "platform/os/TickCount.h"
#include "recognition/regions/ExcludeRegions.h"
#include "services/revisions/DeletedRevisionGuard.h"

namespace {

// Carries the simple numeral table command from the deleted-text guard to its closing message.
// CreateSimpleFugouhyou prepares one text, passes it whole or split at its headings to
// WriteFugouhyouReport, and folds each outcome into a Runs object. The sums in that object decide
// between the closing events with the summary and the message that nothing was found. Once screen
// updating is off, each way of ending turns it back on before the last box appears.
constexpr char16_t kEmptyDocument[] =
    u"文書に何も入力されていない状態では、簡易符号表の作成を行うことはできません。";
constexpr char16_t kNothingFound[] =
    u"現在の文書から符号を１つも発見できませんでした。符号表は作成されません。";
constexpr char16_t kPartsNumeralOnlyQuestion[] =
    u"符号表を区切って出力します。出力結果のそれぞれについて符号だけの行を出力しますか？";
constexpr char16_t kHeadingSearchStopped[] =
    u"符号表を区切る見出しの検索が、正規表現の処理の上限に達したため途中で打ち切られました。\r"
    u"このままでは正しく区切ることができないため、符号表の作成処理を中止しました。\r"
    u"[区切り]-[その他]の欄の正規表現を確認して下さい。";
constexpr char16_t kEmptyJumpText[] = u"【】";

/// Gathers what the runs report.
struct Runs {
  SimpleTableTotals totals;
  std::u16string jumpText;
  bool opened = false;

  // The two flags stay set once a run has set them, while entries and jump records add up.
  // NumeralOnly is left out on purpose: the caller fills it for an unsplit run, so after a split
  // it stays 0 and the summary drops that line.
  void Add(const FugouReportOutcome& out) {
    totals.Entries += out.EntryCount;
    totals.ShijigoFound = totals.ShijigoFound || out.ShijigoFound;
    opened = opened || out.ReportOpened;
    // Each part's records find its own places; the Word side takes one text.
    jumpText += out.JumpText;
  }
};

}  // namespace

std::u16string ElapsedSecondsText(std::uint32_t milliseconds) {
  std::u16string digits = IntToStr(milliseconds);
  // Four digits leave at least one in front of the last three, so the subtraction below cannot
  // wrap. For 950 ms the text becomes "0950", whole is 1 and the result is "0.9".
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), u'0');
  const std::size_t whole = digits.size() - 3;
  return digits.substr(0, whole) + u"." + digits.substr(whole, 1);
}

std::u16string SimpleTableSummary(const SimpleTableTotals& t) {
  std::u16string text = u"簡易符号表の作成が終了しました。\r";
  text += IntToStr(t.Entries) + u"箇所の要素名と符号を検出しました。\r";
  if (t.NumeralOnly > 0) text += u"符号だけの行を" + IntToStr(t.NumeralOnly) + u"個出力しました。\r";
  text += u"符号表作成に要した時間は、" + ElapsedSecondsText(t.ElapsedMs) + u"秒でした。\r";
  if (t.ShijigoFound) {
    text += u"\r※削除すべき可能性がある指示語を検出しました。\r";
    text += u"　ピンクの蛍光ペンで示しています。\r";
  }
  return text;
}

void CreateSimpleFugouhyou(KernelApi& k) {
  if (!CheckDeletedTextHidden(k, u"符号表の作成処理が中止", u"符号表を作成", u"操作")) return;
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const std::u16string whole = k.GetWholeText();
  // An empty Word document still holds its final paragraph mark, so its text has length one, not
  // zero.
  if (whole.size() == 1) {
    box.DoModal(kEmptyDocument, kSimpleTableCaption, MB_ICONINFORMATION, kSimpleTableHelpTopic);
    return;
  }
  std::u16string blanked = whole;
  MaskExcludeRegions(k.State().DotFolder, blanked);

  const std::u16string selected = k.GetSelText();
  bool selectionOnly = false;
  if (!selected.empty()) {
    SelScopePrompt scope;
    scope.SetTexts(kSimpleTableCaption, u"簡易符号表を作成します", u"符号表の作成処理を中止");
    scope.SetHelp(k.GetHelpFilePath(), kSimpleTableHelpTopic);
    scope.Ask();
    if (scope.Cancelled()) return;
    selectionOnly = scope.SelectionOnly();
  }

  k.Fire_ScreenUpdate(0);
  // Taken after the scope question, so the wait for that answer does not count as working time.
  const std::uint32_t start = GetTickCount();
  std::u16string text = MaskCitedNumbers(selectionOnly ? selected : blanked);
  const NumeralTableOptions options = ReadNumeralTableOptions(SettingsFilePath(k));
  // The starts are positions in this text, so it must stay unchanged until SplitAtHeadings has
  // used them. That is why BreaksToParagraphMarks comes later, on each part.
  const HeadingSearch headings = FindSplitHeadings(text, SplitHeadingPattern(options));
  if (!headings.PatternError.empty() || headings.Stopped) {
    k.Fire_ScreenUpdate(-1);
    if (headings.Stopped) {
      box.DoModal(kHeadingSearchStopped, kSimpleTableCaption, MB_ICONWARNING, kSimpleTableHelpTopic);
    } else {
      box.DoModal(KugiriOtherTextErrorMessage(headings.PatternError), kKugiriOtherTextErrorCaption,
                  MB_ICONWARNING, 0);
    }
    return;
  }
  // Done after the heading checks, so a command that ends there leaves the kernel's patterns as
  // they were, and before the first run, which needs the changed ones.
  if (options.DetectWordFugou) ApplyWordFugouPatterns(k);

  FugouReportRequest request;
  request.SelectionOnly = selectionOnly;
  request.Settings = ReportSettingsFrom(options);
  request.HelpFile = k.GetHelpFilePath();
  request.HelpTopic = kSimpleTableHelpTopic;
  Runs runs;
  if (headings.Starts.empty()) {
    BreaksToParagraphMarks(text);
    request.Text = std::move(text);
    request.OpenReport = true;
    const FugouReportOutcome out = WriteFugouhyouReport(k, request);
    runs.Add(out);
    runs.totals.NumeralOnly = out.NumeralOnlyCount;
  } else {
    // Asked once for all parts, and only when the option is on. No clears the flag in this request
    // alone; the stored option is not touched.
    if (request.Settings.BlankFugouOut &&
        box.DoModal(kPartsNumeralOnlyQuestion, kSimpleTableCaption, MB_YESNO | MB_ICONQUESTION, 0) == IDNO) {
      request.Settings.BlankFugouOut = false;
    }
    for (std::u16string& part : SplitAtHeadings(text, headings.Starts)) {
      // The title must be read first: the part is converted next and then moved into the request,
      // after which its content can no longer be relied on.
      request.SectionTitle = PartTitle(part);
      BreaksToParagraphMarks(part);
      request.Text = std::move(part);
      // Asks for the report until a run says it opened one. If the first part opens none and the
      // second does, the requests are true, true and then false.
      request.OpenReport = !runs.opened;
      runs.Add(WriteFugouhyouReport(k, request));
    }
  }

  if (runs.totals.Entries > 0) {
    k.Fire_FTFinish(runs.jumpText.empty() ? std::u16string(kEmptyJumpText) : runs.jumpText);
    k.UndoRecordEnd();
    // The unsigned subtraction stays right when the tick counter wraps during the work: a start of
    // 0xFFFFFFF0 and an end of 0x10 give 32 ms.
    runs.totals.ElapsedMs = GetTickCount() - start;
    const std::u16string summary = SimpleTableSummary(runs.totals);
    k.Fire_ScreenUpdate(-1);
    box.DoModal(summary, kSimpleTableCaption, MB_ICONINFORMATION, 0);
  } else {
    k.Fire_ScreenUpdate(-1);
    box.DoModal(kNothingFound, kSimpleTableCaption, MB_ICONINFORMATION, 0);
  }
}
