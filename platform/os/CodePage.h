// platform/os/CodePage.h - the "ANSI" code page: 932 (Shift_JIS as Windows extends it).
//
// Files that the system reads without a byte-order mark, and the HTML pages it
// writes in the ANSI code page, go through these two conversions. The code
// page is fixed to 932, the code page of a Japanese Windows locale, and the
// conversion is done by iconv. UTF-8 is in platform/os/Utf8.h.
//
// Neither function fails: what the other side cannot represent becomes the
// code page's default character, as the Windows converters do.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Code page numbers as Windows counts them.
inline constexpr unsigned kCodePageUtf8 = 65001;
inline constexpr unsigned kCodePageAnsi = 932;

/// Default character written for a character that code page 932 cannot
/// represent ("?").
inline constexpr char kAnsiDefaultChar = '?';

/// Default character read for a byte sequence that is not valid code page 932
/// (U+30FB KATAKANA MIDDLE DOT, the code page's Unicode default character).
inline constexpr char16_t kAnsiUnicodeDefaultChar = u'\u30FB';

/// Code page 932 bytes to UTF-16. Each invalid byte, and an incomplete
/// double-byte character at the end, becomes kAnsiUnicodeDefaultChar.
/// NUL bytes are kept (callers cut at them).
[[nodiscard]] std::u16string AnsiToUtf16(std::string_view bytes);

/// Code page 932 bytes to UTF-16 for a reader that must lose nothing: nullopt
/// at the first byte that begins no character of the code page (or a
/// double-byte character cut at the end), its offset in `badOffset`.
[[nodiscard]] std::optional<std::u16string> AnsiToUtf16Exact(std::string_view bytes, std::size_t& badOffset);

/// UTF-16 to code page 932 bytes. A character that the code page cannot
/// represent (a surrogate pair or a lone surrogate counts as one) becomes
/// kAnsiDefaultChar. Line ends are not touched.
[[nodiscard]] std::string Utf16ToAnsi(std::u16string_view text);

/// As Utf16ToAnsi, except that each character the code page cannot represent
/// is written as the bytes `substitute` gives for its code point (a lone
/// surrogate passes its own value), for writers that can say it another way
/// (an HTML text's numeric character references).
[[nodiscard]] std::string Utf16ToAnsi(std::u16string_view text,
                                      const std::function<std::string(char32_t)>& substitute);

}  // namespace platform
