// host/vnword/HtmlMacros.cpp - the four export macros and the body they build.
#include "host/vnword/HtmlMacros.h"

#include "host/vnword/Document.h"

std::optional<HtmlMacro> FindHtmlMacro(std::u16string_view name) {
  if (name == u"VBA_HtmlCreate") return HtmlMacro{0, false};
  if (name == u"VBA_MhtmlCreate") return HtmlMacro{1, false};
  if (name == u"VBA_MhtmlCreateWithXml") return HtmlMacro{1, true};
  if (name == u"VBA_MhtmlCreateWithXmlUpdate") return HtmlMacro{2, true};
  return std::nullopt;
}

std::u16string DocumentHtmlBody(const Document& doc) {
  const std::u16string text = doc.Text();
  std::u16string body;
  body.reserve(text.size() + text.size() / 8);
  for (const char16_t c : text) {
    switch (c) {
      case u'&': body += u"&amp;"; break;
      case u'<': body += u"&lt;"; break;
      case u'>': body += u"&gt;"; break;
      case u'\r': body += u"<BR>\r"; break;
      default: body += c; break;
    }
  }
  return body;
}
