// host/vnword/DocumentText.cpp - a document file's bytes as the document's text, and back.
#include "host/vnword/DocumentText.h"

#include <algorithm>
#include <cstdio>

#include "platform/os/CodePage.h"
#include "platform/os/Utf8.h"

using namespace std::string_view_literals;

namespace {

// The offset counts from the start of the file, so a caller working past a byte-order mark adds
// the mark's length first. An offset at or beyond the size has no byte to show and gets words
// instead.
std::string ByteAt(std::string_view bytes, std::size_t offset) {
  if (offset >= bytes.size()) return "at its end";
  char text[64];
  // The cast through unsigned char keeps a byte such as 0x90 from being sign-extended to
  // 0xFFFFFF90 where char is signed.
  std::snprintf(text, sizeof text, "at byte offset %zu (byte 0x%02X)", offset,
                static_cast<unsigned>(static_cast<unsigned char>(bytes[offset])));
  return text;
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  // A lone last byte is dropped without a word here, so both callers' paths check for an even size
  // first.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    // The bytes 0x42 0x30 give 0x3042 in little endian and 0x4230 in big endian.
    out.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  return out;
}

// Whether bytes read as UTF-16 in that byte order give a text: nearly every
// code unit a character of a Japanese draft (ASCII, kana, kanji, full-width
// forms, punctuation) or half of a surrogate pair. A Shift_JIS text would
// pass as kanji too, but it holds no zero byte, and a UTF-16 one has them in
// its line ends and ASCII.
bool LooksLikeUtf16(std::string_view bytes, bool bigEndian) {
  const std::u16string units = Utf16Units(bytes, bigEndian);
  // Without the empty check, no units at all would pass the final test, as 0 >= 0.
  if (units.empty() || bytes.find('\0') == std::string_view::npos) return false;
  std::size_t plausible = 0;
  for (const char16_t c : units) {
    plausible += (c >= 0x20 && c < 0x7F) || c == u'\r' || c == u'\n' || c == u'\t' || (c >= 0x3000 && c <= 0x30FF) ||
                 (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x2000 && c <= 0x25FF) ||
                 (c >= 0xD800 && c <= 0xDFFF);
  }
  // Nine tenths in whole numbers: 9 plausible units of 10 pass (90 >= 90), 8 of 9 do not (80 >=
  // 81).
  return plausible * 10 >= units.size() * 9;
}

// What a text that is no UTF-8 likely is, and what to do about it.
std::string LikelyEncoding(std::string_view bytes) {
  if (bytes.size() % 2 == 0 && (LooksLikeUtf16(bytes, false) || LooksLikeUtf16(bytes, true))) {
    return "it looks like UTF-16 without a byte-order mark: save it with one, or as UTF-8";
  }
  std::size_t bad = 0;
  // Only success counts here; the offset in `bad` is dropped because the caller has already
  // reported where UTF-8 failed.
  if (platform::AnsiToUtf16Exact(bytes, bad)) {
    return "it looks like Shift_JIS (code page 932), as Japanese drafts often are: read it with --encoding cp932";
  }
  return "it is in an encoding vnword does not read: save it as UTF-8";
}

std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
  // The mark is written whatever style.byteOrderMark says: without it, DecodeDocumentText would
  // take the bytes to be in the encoding asked for.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  out.reserve(2 + text.size() * 2);
  for (const char16_t c : text) {
    const char hi = static_cast<char>(c >> 8);
    const char lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

}  // namespace

std::optional<std::u16string> DecodeDocumentText(std::string_view bytes, TextEncoding asked, TextFileStyle& style,
                                                 std::string& problem) {
  // Resetting first keeps a previous file's style from leaking into this one. The encoding asked
  // for holds only until a mark below replaces it.
  style = TextFileStyle{};
  style.encoding = asked;
  std::size_t start = 0;
  // This test must come before the UTF-16 one, since the little-endian UTF-32 mark begins with the
  // UTF-16 mark FF FE. The sv suffix keeps the zero bytes, at which a plain C string would end.
  if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
    problem = "it is UTF-32, which vnword does not read: save it as UTF-8";
    return std::nullopt;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    // The braces set crlf, byteOrderMark and encoding in that order. The two line-end fields get
    // their real values only after decoding.
    style = {false, true, TextEncoding::Utf8};
    start = 3;
  } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    style = {false, true, bytes[0] == '\xFF' ? TextEncoding::Utf16Le : TextEncoding::Utf16Be};
    start = 2;
  }
  const std::string_view body = bytes.substr(start);
  std::u16string raw;
  switch (style.encoding) {
    case TextEncoding::Utf8:
      if (const std::size_t bad = platform::FirstInvalidUtf8Byte(body); bad != std::string_view::npos) {
        // Adding start turns an offset in the body into one in the file: a bad byte 9 places after
        // a UTF-8 mark is reported at 12.
        problem = "not valid UTF-8 " + ByteAt(bytes, start + bad);
        // A file with a UTF-8 mark has named its encoding, so no other one is guessed for it.
        if (!style.byteOrderMark) problem += "; " + LikelyEncoding(body);
        return std::nullopt;
      }
      raw = platform::Utf8ToUtf16(body);
      break;
    case TextEncoding::Cp932: {
      std::size_t bad = 0;
      std::optional<std::u16string> text = platform::AnsiToUtf16Exact(body, bad);
      if (!text) {
        problem = "not valid cp932 (Shift_JIS) " + ByteAt(bytes, start + bad);
        return std::nullopt;
      }
      raw = std::move(*text);
      break;
    }
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
      // The message gives the size of the whole file; a two-byte mark leaves odd and even
      // unchanged, so a body of 5 bytes is reported as 7.
      if (body.size() % 2 != 0) {
        problem = "UTF-16 text of an odd number of bytes (" + std::to_string(bytes.size()) +
                  "): its last byte is half a character";
        return std::nullopt;
      }
      raw = Utf16Units(body, style.encoding == TextEncoding::Utf16Be);
      break;
  }
  // Both line-end fields are taken from raw, because AsParagraphBreaks removes the difference
  // between CR LF and LF. One CR LF anywhere sets crlf for the whole file.
  style.crlf = raw.find(u"\r\n") != std::u16string::npos;
  style.finalLineEnd = !raw.empty() && (raw.back() == u'\n' || raw.back() == u'\r');
  return AsParagraphBreaks(raw);
}

std::u16string AsParagraphBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR of a CR LF is skipped and its LF then becomes the paragraph mark, so "a\r\nb\nc"
    // gives "a\rb\rc". A lone CR passes through as it is.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    out += text[i] == u'\n' ? u'\r' : text[i];
  }
  return out;
}

// Undoes AsParagraphBreaks first, then encodes. At most one final mark is dropped: with
// finalLineEnd false, "a\r\r" still writes one line end.
std::optional<std::string> EncodeDocumentText(std::u16string_view text, const TextFileStyle& style,
                                              std::string& problem) {
  // The final paragraph mark that the document added to a file whose last
  // line had no line end goes back to being none.
  if (!style.finalLineEnd && !text.empty() && text.back() == u'\r') text.remove_suffix(1);
  std::u16string out;
  // The extra sixteenth is room for the LFs that CR LF adds; it is an estimate, and the string
  // grows if there are more.
  out.reserve(text.size() + text.size() / 16);
  for (const char16_t c : text) {
    if (c == u'\r') {
      out += style.crlf ? u"\r\n" : u"\n";
    } else {
      out += c;
    }
  }
  switch (style.encoding) {
    case TextEncoding::Utf8: {
      std::string bytes = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
      bytes += platform::Utf16ToUtf8(out);
      return bytes;
    }
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
      return Utf16Bytes(out, style.encoding == TextEncoding::Utf16Be);
    case TextEncoding::Cp932: {
      std::optional<char32_t> lacking;
      // The conversion runs to its end with a default character in place of each one cp932 lacks.
      // The first such character is kept for the message, and the altered bytes are then
      // discarded, never returned.
      std::string bytes = platform::Utf16ToAnsi(out, [&](char32_t code) {
        if (!lacking) lacking = code;
        return std::string(1, platform::kAnsiDefaultChar);
      });
      if (lacking) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*lacking));
        problem = std::string("the text holds ") + name + ", which cp932 (Shift_JIS) cannot hold";
        return std::nullopt;
      }
      return bytes;
    }
  }
  return std::nullopt;
}
