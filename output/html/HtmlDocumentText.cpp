// output/html/HtmlDocumentText.cpp - the export's kinds, offered name, body cleaning and page text.
#include "output/html/HtmlDocumentText.h"

#include "foundation/regex/Regex.h"
#include "foundation/store/TextFile.h"
#include "foundation/strings/StringOps.h"
#include "numeraltable/commands/SavedTableRun.h"
#include "output/text/HtmlTextHelpers.h"

namespace {

constexpr HtmlKind kHtml{u"HTML", u"htm", 10371};
constexpr HtmlKind kArchive{u"アーカイブHTML", u"mht", 10372};

constexpr std::u16string_view kHead =
    u"<HTML>\n<HEAD>\n"
    u"<META http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\n"
    u"<META name=\"generater\" content=\"varnoke html generate module\">\n"
    u"<TITLE>\n</TITLE>\n</HEAD>\n<BODY>\n";
constexpr std::u16string_view kTail = u"</BODY>\n</HTML>\n";

}  // namespace

std::optional<HtmlKind> HtmlKindOf(std::int32_t htmlType) {
  if (htmlType == 0) return kHtml;
  // A first archive and a re-created one share label, extension and help topic.
  if (htmlType == 1 || htmlType == 2) return kArchive;
  return std::nullopt;
}

std::u16string ProposedHtmlFileName(std::u16string_view docName, std::u16string_view extension) {
  // The numeral table's files beside the document are offered by the same rule.
  return OfferedTableFileName(docName, u"html." + std::u16string(extension));
}

std::u16string CleanHtmlBody(std::u16string_view source) {
  std::u16string body(source);
  // Page breaks become paragraph marks first, so the pattern below counts them as empty lines too:
  // a mark, a page break and 【書類名】 become two marks and the heading, then one mark and the
  // heading.
  ReplaceAll(body, u"\f", kEmptyHtmlBody);
  CRegex re;
  // One mark is put back because it ends the paragraph before the heading. A tag between the marks
  // and 【書類名】 prevents the match, and the empty lines then stay.
  return re.Replace(u"(<BR>\r){2,}【書類名】", body, u"<BR>\r【書類名】");
}

bool HasItalicTags(std::u16string_view body) { return body.find(u"<I>") != std::u16string_view::npos; }

void RemoveItalicTags(std::u16string& body) {
  // The two tags are removed independently, so an unpaired one goes as well.
  ReplaceAll(body, u"<I>", u"");
  ReplaceAll(body, u"</I>", u"");
}

std::u16string HtmlPageText(std::u16string_view body) {
  std::u16string page;
  // This is the exact final size, since the loop below swaps characters one for one.
  page.reserve(kHead.size() + body.size() + kTail.size());
  page += kHead;
  for (const char16_t c : body) page += c == u'\r' ? u'\n' : c;
  page += kTail;
  return page;
}

bool WriteHtmlPage(std::u16string_view path, std::u16string_view page) {
  return WriteTextFileAnsi(path, page, AnsiCharacterReference);
}
