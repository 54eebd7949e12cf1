/*
 * Converts between code page 932 bytes and UTF-16 by running iconv over explicit little-endian
 * byte strings. Converter::Run does the bulk work and stops at input that iconv refuses. The
 * public functions decide what happens there: AnsiToUtf16 and Utf16ToAnsi write a replacement,
 * step over the input and call Run again, while AnsiToUtf16Exact gives up and reports the
 * position. Each call opens its own descriptor, so no conversion state is shared between calls.
 */
#include "platform/os/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

// One iconv conversion descriptor for the length of one call.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    // iconv_open signals failure with -1, not null. Throwing from the constructor also means the
    // destructor never closes that invalid value.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  // A copy would close the same descriptor a second time.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { ::iconv_close(cd_); }

  // Converts as much as possible; returns errno of the stop (0 when all done).
  int Run(const char*& in, std::size_t& inLeft, std::string& out) {
    char buffer[16384];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      char* inPtr = const_cast<char*>(in);
      // iconv moves inPtr and lowers inLeft as it consumes, so after a stop they mark the first
      // unconverted byte.
      const std::size_t r = ::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int err = (r == static_cast<std::size_t>(-1)) ? errno : 0;
      in = inPtr;
      // Appended before the error is looked at, because characters converted ahead of the stop are
      // already in the buffer.
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      // Only the output buffer was full; the next round continues with an empty one.
      if (err == E2BIG) continue;
      if (err != 0) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        return err;
      }
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

// Joins byte pairs low byte first, whatever the host's byte order: 0x42, 0x30 gives 0x42 | 0x3000
// = 0x3042. The unsigned casts keep bytes from 0x80 up from sign-extending into the high half.
void AppendUtf16Le(std::u16string& out, const std::string& le) {
  for (std::size_t i = 0; i + 1 < le.size(); i += 2) {
    out.push_back(static_cast<char16_t>(static_cast<unsigned char>(le[i]) |
                                        (static_cast<unsigned char>(le[i + 1]) << 8)));
  }
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view bytes) {
  Converter conv("UTF-16LE", "CP932");
  std::u16string out;
  out.reserve(bytes.size());
  const char* in = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    std::string le;
    const int err = conv.Run(in, left, le);
    AppendUtf16Le(out, le);
    if (err == 0) break;
    out.push_back(kAnsiUnicodeDefaultChar);
    if (err == EINVAL) break;  // incomplete character at the end
    // Only one byte is skipped even if the bad one looked like a lead byte, so the byte after it
    // is tried as a character of its own.
    ++in;                      // skip the bad byte and go on
    --left;
  }
  return out;
}

std::optional<std::u16string> AnsiToUtf16Exact(std::string_view bytes, std::size_t& badOffset) {
  Converter conv("UTF-16LE", "CP932");
  const char* in = bytes.data();
  std::size_t left = bytes.size();
  std::string le;
  if (conv.Run(in, left, le) != 0) {
    // Run leaves `in` at the start of the refused sequence, so the distance from the beginning is
    // its offset.
    badOffset = static_cast<std::size_t>(in - bytes.data());
    return std::nullopt;
  }
  std::u16string out;
  out.reserve(le.size() / 2);
  AppendUtf16Le(out, le);
  return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
  return Utf16ToAnsi(text, [](char32_t) { return std::string(1, kAnsiDefaultChar); });
}

std::string Utf16ToAnsi(std::u16string_view text,
                        const std::function<std::string(char32_t)>& substitute) {
  Converter conv("CP932", "UTF-16LE");
  std::string le;
  le.reserve(text.size() * 2);
  for (const char16_t c : text) {
    le.push_back(static_cast<char>(c & 0xFF));
    le.push_back(static_cast<char>(c >> 8));
  }
  std::string out;
  out.reserve(text.size() * 2);
  const char* in = le.data();
  std::size_t left = le.size();
  while (left > 0) {
    const int err = conv.Run(in, left, out);
    if (err == 0) break;
    // Skip the character that cannot be represented: a whole surrogate pair,
    // otherwise one code unit (a lone surrogate, an incomplete tail).
    const auto unit = [&](std::size_t at) {
      return static_cast<char16_t>(static_cast<unsigned char>(in[at]) |
                                   (static_cast<unsigned char>(in[at + 1]) << 8));
    };
    std::size_t skip = 2;
    // Outside a pair the unit's own value is passed on, which is how a lone surrogate reaches
    // `substitute`.
    char32_t code = left >= 2 ? unit(0) : 0;
    if (left >= 4) {
      const char16_t hi = unit(0);
      const char16_t lo = unit(2);
      if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF) {
        skip = 4;
        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((static_cast<char32_t>(hi) - 0xD800) << 10) + (lo - 0xDC00);
      }
    }
    out += substitute(code);
    if (skip > left) skip = left;
    in += skip;
    left -= skip;
  }
  return out;
}

}  // namespace platform
