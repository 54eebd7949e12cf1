// host/vnword/HtmlMacros.cpp - the four export macros and the body they build.
#include "host/vnword/HtmlMacros.h"

#include <algorithm>
#include <vector>

#include "host/vnword/Document.h"

std::optional<HtmlMacro> FindHtmlMacro(std::u16string_view name) {
  if (name == u"VBA_HtmlCreate") return HtmlMacro{0, false};
  if (name == u"VBA_MhtmlCreate") return HtmlMacro{1, false};
  if (name == u"VBA_MhtmlCreateWithXml") return HtmlMacro{1, true};
  if (name == u"VBA_MhtmlCreateWithXmlUpdate") return HtmlMacro{2, true};
  return std::nullopt;
}

namespace {

// The decoration tags a character stands under: bit 0 underline (plain or
// thick), bit 1 italic.
constexpr unsigned kUnderline = 1;
constexpr unsigned kItalic = 2;

std::vector<unsigned char> DecorationFlags(const Document& doc) {
  std::vector<unsigned char> flags(doc.Length(), 0);
  const auto mark = [&](int code, unsigned flag) {
    for (const auto& [begin, end] : doc.Decorated(code))
      for (std::size_t i = begin; i < end && i < flags.size(); ++i) flags[i] = static_cast<unsigned char>(flags[i] | flag);
  };
  mark(1, kUnderline);
  mark(2, kUnderline);
  mark(4, kItalic);
  return flags;
}

std::u16string_view OpenTag(unsigned flag) { return flag == kUnderline ? u"<U>" : u"<I>"; }
std::u16string_view CloseTag(unsigned flag) { return flag == kUnderline ? u"</U>" : u"</I>"; }

}  // namespace

std::u16string DocumentHtmlBody(const Document& doc) {
  const std::u16string text = doc.Text();
  const std::vector<unsigned char> flags = DecorationFlags(doc);
  std::u16string body;
  body.reserve(text.size() + text.size() / 8);
  // The tags open now, outermost first: a tag that ends inside another is
  // closed with the ones opened after it, and those are opened again.
  std::vector<unsigned> open;
  const auto decorate = [&](unsigned wanted) {
    std::size_t keep = 0;
    while (keep < open.size() && (wanted & open[keep]) != 0) ++keep;
    for (std::size_t i = open.size(); i > keep; --i) body += CloseTag(open[i - 1]);
    open.resize(keep);
    for (const unsigned flag : {kUnderline, kItalic}) {
      if ((wanted & flag) == 0 || std::find(open.begin(), open.end(), flag) != open.end()) continue;
      body += OpenTag(flag);
      open.push_back(flag);
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    decorate(flags[i]);
    switch (text[i]) {
      case u'&': body += u"&amp;"; break;
      case u'<': body += u"&lt;"; break;
      case u'>': body += u"&gt;"; break;
      case u'\r': body += u"<BR>\r"; break;
      default: body += text[i]; break;
    }
  }
  decorate(0);
  return body;
}
