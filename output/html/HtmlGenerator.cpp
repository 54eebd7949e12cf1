// output/html/HtmlGenerator.cpp - one HTML export run: checks, questions, file, stored answers.
#include "output/html/HtmlGenerator.h"

#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/OutputFileSpec.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "numeraltable/commands/FugouhyouXml.h"
#include "output/html/HtmlDocumentText.h"
#include "output/html/StoredAnswers.h"
#include "output/links/DrawingsSection.h"
#include "output/links/HtmlRun.h"
#include "output/links/ImageLinks.h"
#include "output/links/StoredFragments.h"
#include "output/mhtml/MhtmlWriter.h"
#include "platform/ui/ShellServices.h"
#include "recognition/ede/EdePatternLoading.h"
#include "services/paragraphs/ParagraphNumberCheck.h"

namespace {

constexpr std::int64_t kArchiveWriterHelpTopic = 10372;

constexpr std::u16string_view kItalicQuestion =
    u"現在の文書に、斜体で装飾されている文字が見つかりました。\r"
    u"斜体の文字装飾は、インターネット出願ソフトで使うことはできません（2025年3月現在）。\r\r"
    u"HTMLに、斜体を示す<I></I>タグを含めて出力しますか？\r";

// Whether italic tags stay: asked for types 0 and 1, the stored answer for
// type 2. Nothing when the body has none.
enum class Italic { Keep, Drop, Cancel };
Italic AskItalic(HtmlRun& run, const CIniFile& ini) {
  if (run.htmlType == 2) {
    return ini.GetBool(kHtmlCreateSection, kStoredIncludeItalicKey, true) ? Italic::Keep : Italic::Drop;
  }
  const int answer = run.box.DoModal(kItalicQuestion, run.label + u"の作成",
                                     MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, run.helpTopic);
  if (answer == IDCANCEL) return Italic::Cancel;
  return answer == IDYES ? Italic::Keep : Italic::Drop;
}

// The archive of the page at `path`, with the numeral-table XML of the whole
// document and of its abstract when asked for.
MhtmlWriteResult WriteArchive(KernelApi& k, const CIniFile& ini, const std::u16string& path,
                              const std::u16string& page, bool withFugouXml) {
  MhtmlWriter writer;
  writer.SetVersionText(k.State().Version);
  writer.SetHtmlText(page);
  std::u16string numeralXml, summaryXml;  // stay empty when the table run refuses
  if (withFugouXml) {
    CreateFugouhyouXmlFromHtml(k, kFugouXmlText, numeralXml);
    CreateFugouhyouXml(k, kFugouXmlText, summaryXml, 1);
  }
  writer.SetNumeralXml(numeralXml);
  writer.SetSummaryXml(summaryXml);
  const EdeParameters stored = ReadEdeParameters(ini);
  writer.SetEdePrm(stored.Guard, stored.NotElm, stored.NotElmAfter, stored.NotFugouButElm);
  writer.SetHelp(k.GetHelpFilePath(), kArchiveWriterHelpTopic);
  return writer.Write(path, path, withFugouXml, withFugouXml);
}

// Writes the file of the run; true when it is in place. A failure has been
// reported (by the writer for an unreadable image, here for the file itself)
// and the run closed with the error message.
bool WriteOutput(HtmlRun& run, const CIniFile& ini, const std::u16string& path, const std::u16string& page,
                 bool withFugouXml) {
  const MhtmlWriteResult result = run.htmlType == 0
                                      ? (WriteHtmlPage(path, page) ? MhtmlWriteResult::Written
                                                                   : MhtmlWriteResult::NotWritten)
                                      : WriteArchive(run.kernel, ini, path, page, withFugouXml);
  if (result == MhtmlWriteResult::Written) return true;
  if (result == MhtmlWriteResult::NotWritten) {
    run.box.DoModal(run.label + u"ファイルを書き込むことができませんでした。フォルダーとファイルを確認して下さい。\r" + path,
                    run.label + u"の作成", MB_ICONEXCLAMATION, run.helpTopic);
  }
  StopWithError(run);
  return false;
}

}  // namespace

bool GenerateHtml(KernelApi& k, std::u16string_view htmlSource, std::int32_t htmlType, bool withFugouXml,
                  const ImageLinkSource& images) {
  const std::optional<HtmlKind> kind = HtmlKindOf(htmlType);
  if (!kind) return false;
  CCustomMessageBox box;
  InitMessageBox(k, box);
  CIniFile ini(SettingsFilePath(k));
  const std::u16string docFolder = k.State().DocFolder;
  const std::u16string docName = k.State().DocName;
  HtmlRun run{k, box, htmlType, std::u16string(kind->label), kind->helpTopic, &ini};
  const std::u16string& label = run.label;

  // The document may have changed since the command checked it.
  if (htmlType == 2 && !ReadStoredSource(ini).Is(docFolder, docName)) {
    box.ShowInfoText(u"アーカイブMHTMLの再作成が指示されましたが、直前にアーカイブMHTMLを作った元のWord文書と、このWord文書が異なります。" +
                     label + u"を作成することはできません。");
    return true;
  }
  const ParagraphNumberCheck check = CheckParagraphNumbers(k, std::u16string(htmlSource), !withFugouXml);
  if (check.MismatchFound && !check.Proceed) return true;
  if (htmlSource == kEmptyHtmlBody) {
    box.ShowInfoText(u"空の文書からは、" + label + u"を作成することはできません。");
    return true;
  }
  k.Fire_StatusBarOut(label + u"を作成しています...", 0);

  std::u16string body = CleanHtmlBody(htmlSource);
  bool includeItalic = true;
  if (HasItalicTags(body)) {
    const Italic italic = AskItalic(run, ini);
    if (italic == Italic::Cancel) {
      StopCancelled(run);
      return true;
    }
    includeItalic = italic == Italic::Keep;
    if (!includeItalic) RemoveItalicTags(body);
  }

  OutputFileSpec spec;
  spec.SetKind(label);
  spec.SetFolder(docFolder);
  spec.SetDefaultName(ProposedHtmlFileName(docName, kind->extension));
  spec.SetHelp(k.GetHelpFilePath(), run.helpTopic);
  spec.Ask();
  if (spec.Cancelled()) {
    k.Fire_StatusBarOut(u"", 0);
    box.ShowInfoText(label + u"作成処理はキャンセルされました。");
    return true;
  }
  const std::u16string path = JoinFolderAndName(spec);

  const DrawingsOutcome drawings = AddDrawingsSection(run, body);
  if (drawings.stopped) return true;
  ImageLinkRecord record;
  if (!InsertImageLinks(run, body, path, images, record)) return true;

  const std::u16string page = HtmlPageText(body);
  body = std::u16string();  // the page holds it now; a long document need not be held twice
  if (!WriteOutput(run, ini, path, page, withFugouXml)) return true;

  k.Fire_StatusBarOut(u"", 0);
  if (htmlType != 2 &&
      box.DoModal(label + u"ファイルを作成しました。実際に閲覧しますか？\r", label + u"作成", MB_YESNO | MB_ICONQUESTION,
                  run.helpTopic) == IDYES) {
    ShellExecuteW(nullptr, u"open", u"\"" + path + u"\"", u"", u"", SW_HIDE);
  }
  if (htmlType == 1 && withFugouXml) {
    // Without them a later re-creation of the archive refuses as for another
    // document: the user must know that they were not kept.
    SaveSettingsOrTell(ini, StoreAnswers(ini, {docFolder, docName, includeItalic, drawings.createDrawings}, record),
                       box, label + u"の作成", u"アーカイブMHTMLの再作成に使う回答");
  }
  k.Fire_StatusBarOut(u"", 0);
  box.ShowInfo(htmlType == 2 ? label + u"ファイルを作成しました。処理が終了しました。" : label + u"作成処理が終了しました。",
               label + u"の作成");
  return true;
}
