/*
 * Brings edit text to single CR line breaks and tells why a text cannot be stored.
 */
#include "formats/FormatTextChecks.h"

#include "formats/FormatEscapes.h"
#include "formats/FormatStore.h"
#include "foundation/strings/StringOps.h"

std::u16string NormaliseEditLineBreaks(std::u16string_view text) {
  std::u16string out(text);
  // CR LF must go first: replacing the LF alone would turn "a\r\nb" into "a\r\rb", two breaks for
  // one.
  ReplaceAll(out, u"\r\n", u"\r");
  ReplaceAll(out, u"\n", u"\r");
  return out;
}

std::u16string_view FormatTextRefusal(std::u16string_view text) {
  if (text.empty()) return u"フォーマットの内容が空です。何らかの内容を入力して下さい。";
  // Spaces and line breaks are stored as escapes, several characters each.
  if (FormatEscapeEncode(text).size() > kMaxStoredFormatChars)
    return u"フォーマットが長すぎるため保存できません。空白や改行を減らして下さい。";
  return {};
}
