// formats/FormatEscapes.h - the escapes of stored format texts.
//
// The settings file keeps one value per line and trims nothing, but a format
// text holds spaces and paragraph breaks that an editor of the file would not
// see or would break. Stored format texts, their drive strings and the
// numeric-expansion texts therefore write them as escapes:
//
//   FormatEscapeEncode(u"a b\r") == u"a<~@nsp@~>b<~@r@~>";
//   FormatEscapeDecode(u"a<~@nsp@~>b<~@r@~>") == u"a b\r";
//
// The escapes are not themselves escaped: a text that holds the characters
// "<~@nsp@~>" decodes to a single space. Line feeds, tabs and every other
// character stay as they are. Both functions are pure, never fail and cost
// one pass per escape.
#pragma once

#include <string>
#include <string_view>

/// Half-width space U+0020 as stored.
inline constexpr std::u16string_view kFormatEscapeSpace = u"<~@nsp@~>";
/// Full-width space U+3000 as stored.
inline constexpr std::u16string_view kFormatEscapeWideSpace = u"<~@wsp@~>";
/// Carriage return U+000D as stored.
inline constexpr std::u16string_view kFormatEscapeCr = u"<~@r@~>";

/// Every U+0020 replaced by "<~@nsp@~>", then every U+3000 by "<~@wsp@~>",
/// then every CR by "<~@r@~>".
[[nodiscard]] std::u16string FormatEscapeEncode(std::u16string_view text);

/// Every "<~@nsp@~>" replaced by U+0020, then every "<~@wsp@~>" by U+3000,
/// then every "<~@r@~>" by CR; each a left-to-right replacement of all
/// non-overlapping occurrences in the result of the step before.
[[nodiscard]] std::u16string FormatEscapeDecode(std::u16string_view text);
