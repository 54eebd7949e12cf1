/*
 * Measures text by a fixed width rule and breaks it into visual lines. WrapLines cuts the text at
 * line breaks and passes each paragraph to WrapParagraph, which fills lines by CharWidth and
 * appends them to the shared result.
 */
#include "platform/ui/UiFont.h"

namespace platform {

int CharWidth(char16_t c, int height) {
  if (c == u'\r' || c == u'\n') return 0;
  if (c >= 0xDC00 && c <= 0xDFFF) return 0;  // low surrogate: the pair counts once
  if (c <= 0x00FF || (c >= 0xFF61 && c <= 0xFF9F)) return height / 2;
  return height;
}

int TextWidth(std::u16string_view text, int height) {
  int w = 0;
  for (char16_t c : text) w += CharWidth(c, height);
  return w;
}

namespace {

void WrapParagraph(std::u16string_view para, int width, int height,
                   std::vector<std::u16string>& out) {
  if (para.empty()) {
    out.emplace_back();
    return;
  }
  std::size_t start = 0;
  while (start < para.size()) {
    int w = 0;
    std::size_t i = start;
    std::size_t lastBlankEnd = 0;  // index after the last blank that fits
    while (i < para.size()) {
      int cw = CharWidth(para[i], height);
      // The first character of a line is taken even when it is too wide, so each pass moves
      // forward and the loop ends.
      if (w + cw > width && i > start) break;
      w += cw;
      if (para[i] == u' ' || para[i] == u'\t' || para[i] == u'\u3000') lastBlankEnd = i + 1;
      ++i;
    }
    // Keep a surrogate pair together.
    if (i < para.size() && i > start + 1 && para[i] >= 0xDC00 && para[i] <= 0xDFFF) --i;
    std::size_t end = i;
    // Goes back to the last blank only when text remains. At height 12 and width 24, "ab cd" fits
    // four characters, then breaks after the blank into "ab " and "cd".
    if (i < para.size() && lastBlankEnd > start && lastBlankEnd < i) end = lastBlankEnd;
    out.emplace_back(para.substr(start, end - start));
    start = end;
  }
}

}  // namespace

std::vector<std::u16string> WrapLines(std::u16string_view text, int width, int height) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  // Runs one step past the last character to emit the final paragraph, so "a\n" gives "a" and an
  // empty line.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size()) {
      WrapParagraph(text.substr(start), width, height, lines);
      break;
    }
    if (text[i] == u'\r' || text[i] == u'\n') {
      WrapParagraph(text.substr(start, i - start), width, height, lines);
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

}  // namespace platform
