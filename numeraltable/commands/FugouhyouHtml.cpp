// numeraltable/commands/FugouhyouHtml.cpp - the page run's texts, its file and its debug log.
#include "numeraltable/commands/FugouhyouHtml.h"

#include "foundation/log/InternalLog.h"
#include "kernel/frame/CommandLog.h"
#include "kernel/frame/DebugLog.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/commands/SavedTableRun.h"

namespace {

// PrepareSavedTable and ReportSavedTable serve several table commands and take their wording from
// this table, so the page's command differs from the others by its texts and its writer.
// NameSuffix carries no leading underscore because OfferedTableFileName puts one in: for
// "Spec.docx" it passes on the stem "Spec" and "_fugouinfo_d.html".
constexpr SavedTableTexts kHtmlTexts{
    .Caption = kFugouHtmlCaption,
    .UnsavedMessage = u"符号表HTML作成は、Word文書を保存してから実行する必要があります。",
    .EmptyMessage = u"文書に何も入力されていない状態では、符号表HTMLファイルの作成を行うことはできません。",
    .GuardStopped = u"符号表HTMLファイルの作成処理が中止",
    .GuardPossible = u"符号表HTMLファイルを作成",
    .GuardOperation = u"操作",
    .ScopeTitle = u"簡易符号表HTML(DragDrop版)の作成",
    .ScopeAction = u"簡易符号表HTML(DragDrop版)を作成します",
    .ScopeCancel = u"簡易符号表HTML(DragDrop版)の作成処理を中止",
    .HelpTopic = kFugouHtmlHelpTopic,
    .Kind = u"HTML",
    .NameSuffix = u"fugouinfo_d.html",
    .CancelledMessage = u"簡易符号表HTML(DragDrop版)の作成処理はキャンセルされました。",
    .WrittenQuestion = u"簡易符号表HTMLファイル(DragDrop版)を作成しました。実際に閲覧しますか？",
    .WrittenCaption = u"符号表HTML(DragDrop版)の作成",
    .FinishedMessage = u"符号表HTML(DragDrop版)の作成処理が終了しました。",
    .FailedMessage =
        u"簡易符号表HTMLファイル(DragDrop版)を書き込むことができませんでした。フォルダーとファイルを確認して下さい。",
};

}  // namespace

void CreateFugouhyouHtml(KernelApi& k) {
  FugouTableBuilder builder;
  InternalLog log = MakeCommandLog(k);
  std::u16string path;
  // False covers refusals and cancelled questions alike. The builder has then built no table, so
  // the run must end before anything is written or reported.
  if (!PrepareSavedTable(k, kHtmlTexts, SavedTableRequest{}, builder, log, path)) return;
  const bool written = builder.WriteHtml(path, k.GetDocumentName());
  ReportSavedTable(k, kHtmlTexts, path, written);
  // This runs after a failed write too, since the log describes the build and not the page. It
  // follows ReportSavedTable, so the user has answered the closing question by then.
  if (log.Mode != 0) WriteDebugLogFile(k, log.GetMessages().Join(u"\n"), u"FugouTableCreate");
}

void CreateFugouhyouHtmlCommand(KernelApi& k) { CreateFugouhyouHtml(k); }
