// figures/paste/PasteTexts.cpp - the texts of an image paste.
#include "figures/paste/PasteTexts.h"

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

// Builds the wording and markup of an image paste from plain arguments, without touching Word,
// files or settings. The engine calls the title function before a file is chosen, the status,
// log-line and link-line functions once per image, and the remaining ones on the collected lines
// and counts. Log texts end their lines with CR, while the link page uses LF.
constexpr std::size_t kDisplayNameLimit = 25;
// A shortened name has 12 + 5 + 12 = 29 code units, so one of 26 units loses its middle 2 and
// gains the 5-unit mark.
constexpr std::size_t kDisplayNameEnds = 12;

/// "、" + header + " として", or nothing without a header.
std::u16string AsPhrase(std::u16string_view header) {
  // Without a header the log line closes up to "fig1.png を貼り付けました。", with no stray comma.
  if (header.empty()) return u"";
  return u"、" + std::u16string(header) + u" として";
}

}  // namespace

std::int32_t PasteDpiOf(std::int64_t dpiCode) {
  switch (dpiCode) {
    case 1: return -3;
    case 2: return 400;
    case 3: return 300;
    case 4: return 200;
    case 5: return -2;
    case 6: return -4;
    default: return 0;
  }
}

std::u16string OpenDialogTitle(bool series, bool htmlMode, std::int64_t headerCode) {
  // The marks &, #, @ and <app> are filled in one after another, so an inserted text must not
  // contain a mark that is still to be replaced.
  std::u16string title = u"&#イメージファイルを@指定してください - <app>";
  ReplaceAll(title, u"<app>", u"varnoke");
  ReplaceAll(title, u"#", htmlMode ? u"HTMLタグを挿入したい" : u"貼り付けたい");
  ReplaceAll(title, u"@", series ? u"任意に１つ" : u"");
  std::u16string_view word;
  switch (headerCode) {
    case kHeaderFigure: word = u"【図○】の"; break;
    case kHeaderMath: word = u"【数○】の"; break;
    case kHeaderTable: word = u"【表○】の"; break;
    case kHeaderChemical: word = u"【化○】の"; break;
    // The word stays empty for -1 and for codes without a bracketed heading, so the "&" simply
    // disappears from the title.
    default: break;
  }
  ReplaceAll(title, u"&", word);
  return title;
}

std::u16string StatusDisplayName(std::u16string_view fileName) {
  if (fileName.size() <= kDisplayNameLimit) return std::u16string(fileName);
  return std::u16string(fileName.substr(0, kDisplayNameEnds)) + u" ・・・ " +
         std::u16string(fileName.substr(fileName.size() - kDisplayNameEnds));
}

std::u16string PastingStatusText(std::u16string_view header, std::u16string_view fileName,
                                 bool shrink) {
  std::u16string tail = u"〉を@貼り付けています...";
  // The mark is replaced while the text holds only the template; doing it after joining would also
  // change an "@" in a file name.
  ReplaceAll(tail, u"@", shrink ? u"６％程度縮小しながら" : u"");
  return std::u16string(header) + u"〈" + StatusDisplayName(fileName) + tail;
}

std::u16string PasteLogLine(std::u16string_view fileName, std::u16string_view header,
                            PasteOutcome outcome) {
  std::u16string_view done;
  switch (outcome) {
    case PasteOutcome::Pasted: done = u"貼り付けました。\r"; break;
    case PasteOutcome::NotPasted: done = u"貼り付けることができませんでした。\r"; break;
    case PasteOutcome::Linked: done = u"リンクしました。\r"; break;
  }
  return std::u16string(fileName) + u" を" + AsPhrase(header) + std::u16string(done);
}

std::u16string ImageLinkLines(std::u16string_view header, std::u16string_view fileName,
                              std::u16string_view folderPrefix) {
  std::u16string lines;
  if (!header.empty()) lines += std::u16string(header) + u"<BR>\n";
  lines += u"<IMG SRC=\"";
  lines += folderPrefix;
  lines += fileName;
  lines += u"\"><BR>\n";
  return lines;
}

std::u16string ImageLinkPageText(std::int64_t headerCode, std::u16string_view lines) {
  std::u16string page = u"<HTML>\n<HEAD></HEAD>\n<BODY>\n";
  if (headerCode == kHeaderFigure) page += u"【書類名】図面<BR>\n";
  page += lines;
  page += u"</BODY>\n</HTML>\n";
  return page;
}

std::u16string PasteLogText(const PasteLogHead& head, std::u16string_view lines) {
  // A verb stem that serves two endings below: "た" before the file kinds and "ました" in the count
  // line.
  const std::u16string_view did = head.htmlMode ? u"リンクし" : u"貼り付け";
  std::u16string log = u"varnoke ログ情報（イメージの";
  log += head.htmlMode ? u"貼付け_Html作成" : u"貼付け";
  log += u"）\r";
  log += u"フォルダ；" + head.imageFolder + u"\r";
  if (head.htmlMode) log += u"作成したHtmlファイル；" + head.pagePath + u"\r";
  std::u16string kinds;
  // The comma goes in front of every kind but the first, so png and jpg ticked give
  // "png,jpgまたはjpeg".
  const auto addKind = [&kinds](bool ticked, std::u16string_view name) {
    if (!ticked) return;
    if (!kinds.empty()) kinds += u",";
    kinds += name;
  };
  addKind(head.settings.Png, u"png");
  addKind(head.settings.Gif, u"gif");
  addKind(head.settings.Bmp, u"bmp");
  addKind(head.settings.Jpg, u"jpgまたはjpeg");
  log += std::u16string(did) + u"たファイルの拡張子；" + kinds + u"\r";
  // The count leaves out failures: five images with one failure give 4 here and 1 in the warning
  // line, while `lines` still lists all five.
  log += u"計" + IntToStr(head.count) + u"枚のイメージファイルを、以下の順に" + std::u16string(did) +
         u"ました。\r";
  if (head.failed > 0)
    log += u"（！）" + IntToStr(head.failed) + u"枚のイメージファイルは貼り付けることができませんでした。\r";
  log += lines;
  return log;
}

std::u16string SeriesDoneQuestion(std::int64_t pasted, std::int64_t failed) {
  std::u16string text = IntToStr(pasted) + u"枚のイメージファイルを貼り付けました。";
  if (failed > 0)
    text += u"（！）" + IntToStr(failed) + u"枚のイメージファイルは貼り付けることができませんでした。";
  text += u"意図どおりに貼り付けられているか、慎重に確認して下さい。\r\r"
          u"貼付けのログ情報を文書として出力しますか？\r"
          u"※ログ情報を出力して、番号ヘッダとファイル名との対応を確認することを推奨します。";
  return text;
}

std::u16string LinkPageDoneQuestion(std::int64_t count, std::u16string_view pageName) {
  std::u16string first = u"つのイメージファイルへのリンクを含むHtmlファイル[@]を作成しました。\r";
  ReplaceAll(first, u"@", pageName);
  return IntToStr(count) + first +
         u"ログ情報を出力しましたので、イメージとファイル名との対応を確認してください。\r\r"
         u"Htmlファイルを実際に閲覧しますか？\r"
         u"※Htmlファイルを閲覧して、番号ヘッダとイメージ内容の対応を確認することを推奨します。";
}
