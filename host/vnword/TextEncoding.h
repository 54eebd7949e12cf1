// host/vnword/TextEncoding.h - the encodings a document file is read and written in.
#pragma once

#include <optional>
#include <string_view>

enum class TextEncoding {
  Utf8,     ///< UTF-8, with or without a byte-order mark
  Utf16Le,  ///< UTF-16 little endian, known by its byte-order mark
  Utf16Be,  ///< UTF-16 big endian, known by its byte-order mark
  Cp932,    ///< Shift_JIS as Windows extends it (code page 932)
};

/// The encoding a user names with --encoding: "utf-8" (or "utf8") and
/// "cp932" (or "shift_jis", "sjis"), letters in any case; nullopt otherwise.
[[nodiscard]] std::optional<TextEncoding> EncodingNamed(std::string_view name);

/// The encoding's name as vnword prints it ("UTF-8", "UTF-16LE", "UTF-16BE", "cp932").
[[nodiscard]] std::string_view EncodingName(TextEncoding encoding);
