// The archive's header texts: the date, the boundary, encoded words and Content-Location.
#include "output/mhtml/MhtmlWriter.h"

#include <cstdio>

#include "foundation/store/Base64.h"
#include "platform/os/CodePage.h"
#include "platform/os/LocalTime.h"
#include "platform/os/Utf8.h"

namespace {

std::u16string Ascii(const char* text) { return platform::Utf8ToUtf16(text); }

// The code page 932 bytes of one character (one code unit or a surrogate pair).
std::string CharBytes(std::u16string_view character) {
  // ASCII characters have the same single byte in code page 932, so they need no conversion call.
  if (character.size() == 1 && character[0] < 0x80) return std::string(1, static_cast<char>(character[0]));
  return platform::Utf16ToAnsi(character);
}

// For empty bytes the encoder's text is not read at all and the result is empty.
std::u16string Base64Of(const std::string& bytes) {
  CBase64 b;
  b.Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return bytes.empty() ? std::u16string() : Ascii(b.GetText());
}

}  // namespace

std::u16string MhtmlWriter::DateText() {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  SYSTEMTIME t;
  GetLocalTime(&t);
  // The remainder and the range check keep both indexes inside their tables; a month outside 1 to
  // 12 would show as "Jan".
  const char* day = kDays[t.wDayOfWeek % 7];
  const char* month = kMonths[(t.wMonth >= 1 && t.wMonth <= 12) ? t.wMonth - 1 : 0];
  // The finished text has 30 characters for a four-digit year, well within the buffer. The 5th of
  // a month is written as a blank and "5".
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %2u %02u:%02u:%02u %04u +0900", day, month,
                static_cast<unsigned>(t.wDay), static_cast<unsigned>(t.wHour),
                static_cast<unsigned>(t.wMinute), static_cast<unsigned>(t.wSecond),
                static_cast<unsigned>(t.wYear));
  return Ascii(text);
}

std::u16string MhtmlWriter::BoundaryText(std::uint32_t tickCount) {
  char text[64];
  // The number is padded with zeros to eight digits: a tick count of 0x1A2B ends the boundary with
  // 00001A2B.
  std::snprintf(text, sizeof text, "----=_NextPart_varnokemhtml123X456_000_%8.8X",
                static_cast<unsigned>(tickCount));
  return Ascii(text);
}

// Collects converted bytes character by character and closes the word before one that would pass
// the limit. A two-byte character is thus never split between words, and each word can be decoded
// by itself.
std::u16string MhtmlWriter::EncodeHeaderWords(std::u16string_view text, std::int64_t limit,
                                              std::u16string_view prefix, std::u16string_view suffix,
                                              std::u16string_view continuation) {
  std::u16string result;
  std::string chunk;
  bool first = true;
  const auto emit = [&] {
    if (chunk.empty()) return;  // never an empty word
    if (!first) result += continuation;
    result += prefix;
    result += Base64Of(chunk);
    result += suffix;
    result += u'\r';
    first = false;
    chunk.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t units = 1;
    // A high surrogate is joined with the low one after it so that the pair is converted together;
    // a surrogate without its partner is passed on as a single unit.
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      units = 2;
    }
    // With a limit of 58 and 42 bytes collected, a one-byte character still fits (172 against
    // 174), but a two-byte one (176) starts a new word. A character too large for the limit by
    // itself still gets a word, as emit does nothing on an empty chunk.
    const std::string bytes = CharBytes(text.substr(i, units));
    // The chunk stays within three quarters of the limit (43 bytes for 58).
    if (4 * static_cast<std::int64_t>(chunk.size() + bytes.size()) > 3 * limit) emit();
    chunk += bytes;
    i += units;
  }
  // Writes the last, partly filled chunk; for an empty text nothing is emitted.
  emit();
  return result;
}

std::u16string MhtmlWriter::ContentLocationHeader(std::u16string_view path, bool threeSlashes) {
  // The "file:" prefix is encoded together with the path, so only the header name stays readable.
  // The result already ends with the CR of its last word.
  const std::u16string value = u"file:" + std::u16string(threeSlashes ? u"///" : u"//") + std::u16string(path);
  return u"Content-Location: " + EncodeHeaderWords(value, 58, u"=?SHIFT_JIS?B?", u"?=", u"\t");
}
