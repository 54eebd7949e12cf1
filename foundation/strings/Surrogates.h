// foundation/strings/Surrogates.h - the two halves of a UTF-16 surrogate pair, told apart.
//
// Positions are code units, so every scan that steps, cuts or begins a search
// asks whether a unit is half of a pair. The tests live here once.
//
//   if (utf16::InsidePair(text, at)) continue;   // no character begins there
#pragma once

#include <cstddef>
#include <string_view>

namespace utf16 {

[[nodiscard]] constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
[[nodiscard]] constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
/// Either half.
[[nodiscard]] constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

/// The code point of a high surrogate and the low one behind it.
[[nodiscard]] constexpr char32_t PairValue(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
}

/// Whether the unit at `at` is the low half of a pair whose high half is in
/// front of it: a position between the halves, where no character begins.
[[nodiscard]] constexpr bool InsidePair(std::u16string_view text, std::size_t at) {
  return at > 0 && at < text.size() && IsLowSurrogate(text[at]) && IsHighSurrogate(text[at - 1]);
}

}  // namespace utf16
