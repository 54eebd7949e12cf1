// doctools/numerals/NumeralContext.h - the framed text the numeral tools search, and what stands around a hit.
//
// The numeral tools search the document (or the selection) framed by
// kNumeralFrame ideographic spaces on each side, so that the 35 characters
// before a hit and the 10 after it can always be cut without bounds tests.
// A hit is a reference numeral only when the element-name engine finds an
// element name in front of it; numbers of claims (請求項１２), figures (図３),
// paragraphs (【０００１】) and digits after ０ are never numerals.
//
//   const std::u16string framed = FrameNumeralText(source);
//   if (!StandsAsCitation(framed, pos, len) && IsCertifiedNumeral(patterns, framed, pos, hit, pos + hit.size()))
//     ...;   // pos - kNumeralFrame is the position in `source`
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "recognition/patterns/EdePatternSet.h"

/// Ideographic spaces on each side of the searched text.
inline constexpr std::size_t kNumeralFrame = 100;
/// Characters before a hit that the element-name engine sees, and after it.
inline constexpr std::size_t kNumeralWindowBefore = 35;
inline constexpr std::size_t kNumeralWindowAfter = 10;

/// kNumeralFrame U+3000, the source, kNumeralFrame U+3000.
[[nodiscard]] std::u16string FrameNumeralText(std::u16string_view source);

/// True when the hit [pos, pos + len) of the framed text is a number that
/// belongs to something else: the three characters in front of it are
/// 請求項, the one in front is 【, ０ or 図, or the one after it is 】.
/// Positions beyond the text read as no character.
[[nodiscard]] bool StandsAsCitation(const std::u16string& framed, std::size_t pos, std::size_t len);

/// The element-name engine's verdict on `numeral` standing at `pos` of the
/// framed text: EdeDetect on the kNumeralWindowBefore characters in front of
/// `pos` followed by `numeral`, the numeral's length, and the
/// kNumeralWindowAfter characters from `afterPos`, with the flag false. True
/// when both the element name and the numeral of the result are not empty.
/// For a hit, `numeral` is the hit and `afterPos` its end; for a numeral in
/// parentheses, `pos` is where "（" stands, `numeral` the bare numeral and
/// `afterPos` the end behind "）", so the engine sees the numeral as it will
/// stand without them. Windows are cut short at the ends of the text.
[[nodiscard]] bool IsCertifiedNumeral(const EdePatternSet& patterns, const std::u16string& framed,
                                      std::size_t pos, std::u16string_view numeral, std::size_t afterPos);
