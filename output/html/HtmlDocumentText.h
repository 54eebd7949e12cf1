// output/html/HtmlDocumentText.h - the texts of an HTML export: its kind, the proposed file name, the cleaned body and the whole page.
//
// The Word side passes the document body as HTML: each paragraph ends with
// "<BR>" + CR, underline and italic stand as "<U>".."</U>" and "<I>".."</I>",
// document parts begin with a line "【書類名】…". These functions keep no
// state; the generator (HtmlGenerator.h) runs them in order:
//
//   std::u16string body = CleanHtmlBody(source);
//   if (!keepItalic) RemoveItalicTags(body);
//   ... drawings section, image links ...
//   WriteHtmlPage(path, HtmlPageText(body));   // type 0; the archive takes HtmlPageText too
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What one export type writes.
struct HtmlKind {
  std::u16string_view label;      ///< "HTML" or "アーカイブHTML"
  std::u16string_view extension;  ///< "htm" or "mht"
  std::int64_t helpTopic;         ///< 10371 or 10372
};

/// The kind of export type 0 (HTML), 1 or 2 (archive HTML); nullopt for any
/// other type, which the Word side never sends.
[[nodiscard]] std::optional<HtmlKind> HtmlKindOf(std::int32_t htmlType);

/// The file name offered for the document `docName`: the name without a
/// final ".doc" or ".docx" (any letter case), "_", "html." and the extension;
/// "html." + extension for an empty name. 特許願.docx → 特許願_html.htm,
/// Mydoc.docm → Mydoc.docm_html.htm.
[[nodiscard]] std::u16string ProposedHtmlFileName(std::u16string_view docName, std::u16string_view extension);

/// The empty document as the Word side passes it: one paragraph mark.
inline constexpr std::u16string_view kEmptyHtmlBody = u"<BR>\r";

/// The body with every form feed (a page break) as "<BR>\r" and the empty
/// lines before each "【書類名】" line dropped.
[[nodiscard]] std::u16string CleanHtmlBody(std::u16string_view source);

/// True when the body holds "<I>" (exactly, upper case).
[[nodiscard]] bool HasItalicTags(std::u16string_view body);

/// Removes every "<I>" and "</I>" (upper case only); other tags stay.
void RemoveItalicTags(std::u16string& body);

/// The whole page: eight head lines ("<HTML>" … "<BODY>", the charset
/// shift_jis), the body with every CR as LF, then "</BODY>\n</HTML>\n". Every
/// line ends with LF.
[[nodiscard]] std::u16string HtmlPageText(std::u16string_view body);

/// Replaces the file at `path` by the page in code page 932, each LF written
/// as CR LF, a character the code page lacks as its numeric character
/// reference (AnsiCharacterReference). False, the file as it was, when it
/// cannot be written. The page is cut at a U+0000, which a page cannot hold.
bool WriteHtmlPage(std::u16string_view path, std::u16string_view page);
