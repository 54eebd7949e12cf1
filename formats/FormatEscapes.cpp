/*
 * Converts format texts to and from their stored form by three replacements each way. No
 * replacement inserts a character that a later one searches for, so the steps do not disturb each
 * other.
 */
#include "formats/FormatEscapes.h"

#include "foundation/strings/StringOps.h"

std::u16string FormatEscapeEncode(std::u16string_view text) {
  std::u16string out(text);
  ReplaceAll(out, u" ", kFormatEscapeSpace);
  ReplaceAll(out, u"\u3000", kFormatEscapeWideSpace);
  ReplaceAll(out, u"\r", kFormatEscapeCr);
  return out;
}

std::u16string FormatEscapeDecode(std::u16string_view text) {
  std::u16string out(text);
  ReplaceAll(out, kFormatEscapeSpace, u" ");
  ReplaceAll(out, kFormatEscapeWideSpace, u"\u3000");
  ReplaceAll(out, kFormatEscapeCr, u"\r");
  return out;
}
