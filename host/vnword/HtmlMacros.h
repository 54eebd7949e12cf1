// host/vnword/HtmlMacros.h - the template's HTML export macros: the document's body as HTML and the HtmlCreate call each makes.
//
// The export commands hand the Word side one of four macros in NextCommand;
// each builds the body of the active document and calls HtmlCreate:
//   VBA_HtmlCreate                type 0
//   VBA_MhtmlCreate               type 1
//   VBA_MhtmlCreateWithXml        type 1 with numeral XML
//   VBA_MhtmlCreateWithXmlUpdate  type 2 with numeral XML
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Document;

/// The HtmlCreate arguments of one macro besides the body.
struct HtmlMacro {
  std::int32_t htmlType = 0;
  bool withFugouXml = false;
};

/// The macro of that exact name; nullopt for any other name.
[[nodiscard]] std::optional<HtmlMacro> FindHtmlMacro(std::u16string_view name);

/// The body as the macros pass it: the text with "&", "<" and ">" escaped
/// and every paragraph mark as "<BR>" + CR (an empty document is "<BR>\r");
/// underlined characters (plain or thick) between "<U>" and "</U>", italic
/// ones between "<I>" and "</I>", the tags nested (a tag that ends inside
/// the other closes it and opens it again; "<U>" opens first where both
/// begin), open across paragraph marks as far as the decoration goes. Other
/// characters (page breaks, tabs) and formats (highlights) stay as they are.
[[nodiscard]] std::u16string DocumentHtmlBody(const Document& doc);
