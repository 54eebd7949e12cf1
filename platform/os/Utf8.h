// platform/os/Utf8.h - UTF-8 <-> UTF-16 conversion for the system's own texts.
//
// The kernel keeps every text as UTF-16 (std::u16string). These two functions
// are the lossless bridge to UTF-8 files, command lines and test output. They
// never throw for bad input: an ill-formed UTF-8 sequence or a lone surrogate
// becomes U+FFFD, so a damaged file can still be read and reported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// UTF-8 to UTF-16. Ill-formed sequences become U+FFFD, one per bad byte run.
[[nodiscard]] std::u16string Utf8ToUtf16(std::string_view utf8);

/// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate,
/// nothing above U+10FFFF, no cut sequence). The empty text is well-formed.
[[nodiscard]] bool IsValidUtf8(std::string_view utf8);

/// The offset of the first byte that begins no well-formed sequence (as
/// IsValidUtf8 judges); std::string_view::npos for a well-formed text.
[[nodiscard]] std::size_t FirstInvalidUtf8Byte(std::string_view utf8);

/// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
