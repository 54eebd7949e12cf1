// numeraltable/commands/FugouhyouXml.cpp - the XML run's texts, its file and its text form.
#include "numeraltable/commands/FugouhyouXml.h"

#include "foundation/log/InternalLog.h"
#include "kernel/frame/CommandLog.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/commands/SavedTableRun.h"

namespace {

// In text mode only the refusals and the guard texts can appear, because the scope question, the
// file name and the closing report belong to the interactive path.
constexpr SavedTableTexts kXmlTexts{
    .Caption = kFugouXmlCaption,
    .UnsavedMessage = u"簡易符号表XML作成は、Word文書を保存してから実行する必要があります。",
    .EmptyMessage = u"文書に何も入力されていない状態では、符号表XMLファイルの作成を行うことはできません。",
    .GuardStopped = u"符号表XMLファイルの作成処理が中止",
    .GuardPossible = u"符号表XMLファイルを作成",
    .GuardOperation = u"操作",
    .ScopeTitle = u"簡易符号表XMLの作成",
    .ScopeAction = u"簡易符号表XMLを作成します",
    .ScopeCancel = u"符号表XMLの作成処理を中止",
    .HelpTopic = kFugouXmlHelpTopic,
    .Kind = u"XML",
    .NameSuffix = u"fugouinfo.xml",
    .CancelledMessage = u"符号表XMLの作成処理はキャンセルされました。",
    .WrittenQuestion = u"符号表XMLファイルを作成しました。実際に閲覧しますか？",
    .WrittenCaption = u"符号表XMLの生成",
    .FinishedMessage = u"符号表XML作成処理が終了しました。",
    .FailedMessage = u"符号表XMLファイルを書き込むことができませんでした。フォルダーとファイルを確認して下さい。",
};

}  // namespace

void CreateFugouhyouXml(KernelApi& k, std::uint8_t mode, std::u16string& result, std::uint8_t abstractOnly) {
  // Every value other than 0 selects the file form, so a mode of 2 behaves like kFugouXmlFile.
  const bool file = mode != kFugouXmlText;
  SavedTableRequest request;
  request.Interactive = file;
  // Independent of the mode: with the file form it would write the abstract's table, and
  // PrepareSavedTable lets it win over a selection.
  request.AbstractOnly = abstractOnly != 0;
  FugouTableBuilder builder;
  InternalLog log = MakeCommandLog(k);
  std::u16string path;
  if (!PrepareSavedTable(k, kXmlTexts, request, builder, log, path)) return;
  // PrepareSavedTable fills path only for an interactive request, so it is still empty here.
  // Returning now also skips the question whether to open the file.
  if (!file) {
    result = builder.XmlTextJoined(k.GetDocumentName());
    return;
  }
  const bool written = builder.WriteXml(path, k.GetDocumentName());
  ReportSavedTable(k, kXmlTexts, path, written);
}

// In text mode the selection is not looked at, so the result is the table of the whole document; a
// selection counts only in the file form.
void CreateFugouhyouXmlFromHtml(KernelApi& k, std::uint8_t mode, std::u16string& result) {
  CreateFugouhyouXml(k, mode, result, 0);
}

void CreateFugouhyouXmlCommand(KernelApi& k) {
  // Needed only to satisfy the reference parameter; the file form leaves it empty.
  std::u16string dropped;
  CreateFugouhyouXml(k, kFugouXmlFile, dropped, 0);
}
