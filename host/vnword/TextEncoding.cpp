// host/vnword/TextEncoding.cpp - the encodings a document file is read and written in.
#include "host/vnword/TextEncoding.h"

#include <string>

// Only A to Z are folded, so the locale plays no part: "Shift_JIS" becomes "shift_jis" and
// matches. No spelling of UTF-16 is accepted: "utf-16le" gives nullopt, although EncodingName can
// print that encoding, which is known by its byte-order mark.
std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
  if (lower == "cp932" || lower == "shift_jis" || lower == "sjis") return TextEncoding::Cp932;
  return std::nullopt;
}

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16Le: return "UTF-16LE";
    case TextEncoding::Utf16Be: return "UTF-16BE";
    case TextEncoding::Cp932: return "cp932";
  }
  return "UTF-8";
}
