// figures/paste/ImageLinkPage.cpp - writing the image-link page.
#include "figures/paste/ImageLinkPage.h"

#include "foundation/store/TextFile.h"
#include "foundation/strings/StringOps.h"

// Turns page text into a file that a browser can read. Ampersands are escaped before the writer
// adds references such as "&#233;" for é, so those references keep their own ampersands.
std::u16string EscapeImageLinkPage(std::u16string_view pageText) {
  std::u16string text(pageText);
  ReplaceAll(text, u"&", u"&amp;");
  return text;
}

bool WriteImageLinkPage(std::u16string_view path, std::u16string_view pageText) {
  const auto reference = [](char32_t code) {
    return "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
  };
  return WriteTextFileAnsi(path, EscapeImageLinkPage(pageText) + u"\n", reference);
}
