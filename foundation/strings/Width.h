// foundation/strings/Width.h - full-width/half-width folding and display width.
//
// One fixed table of character pairs, used in both directions, unifies the
// full-width and half-width forms of digits, Latin letters, quotes and a fixed
// set of symbols; every character outside it is left alone (katakana, kana,
// kanji, "！", the full-width hyphen-minus U+FF0D, ...). Notable pairs:
//   full to half: "〜" (U+301C) and "～" (U+FF5E) both become "~"; "−" (U+2212)
//                 becomes "-"; ’ ′ ´ ｀ become "'"; ” ″ become '"'; U+3000 -> " ".
//   half to full: "~" becomes U+301C (never U+FF5E); "-" becomes U+2212;
//                 "'" becomes "’"; '"' becomes "”"; " " becomes U+3000.
// So HanToZen(ZenToHan(t)) is not always t.
//
// Display width counts half-width columns per UTF-16 code unit: 1 for the 86
// code units that HanToZen changes (0-9, A-Z, a-z, ' " and the 22 half-width
// symbols), 2 for every other code unit, other ASCII, CR and each surrogate
// half included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A copy in which every code unit found in `source` is replaced by the code
/// unit of `target` at the position of its FIRST occurrence in `source`.
/// Requires source.size() == target.size(); extra code units of the longer set
/// are ignored.
[[nodiscard]] std::u16string TranslateChars(std::u16string_view text,
                                            std::u16string_view source,
                                            std::u16string_view target);

/// Full-width to half-width through the table (digits, letters, quotes,
/// symbols). ZenToHan(u"（図１２）") == u"(図12)".
[[nodiscard]] std::u16string ZenToHan(std::u16string_view text);

/// Half-width to full-width through the same table. HanToZen(u"(12)") == u"（１２）".
[[nodiscard]] std::u16string HanToZen(std::u16string_view text);

/// Sum of the display widths of the code units; 0 for "". DisplayWidth(u"ab１") == 4.
[[nodiscard]] std::int64_t DisplayWidth(std::u16string_view text);

/// The longest start of the text at most 2 * n columns wide (n counts
/// full-width characters). When the cut dropped a two-column character that
/// would have reached 2 * n + 1 columns, one space fills the missing column:
/// fill 1 puts it in front, fill 2 behind, any other fill adds nothing. A text
/// that fits is returned whole, never padded. n < 1 gives "".
/// CharWiseFormat(u"aあいうえお", 5, 2) == u"aあいうえ ".
[[nodiscard]] std::u16string CharWiseFormat(std::u16string_view text, std::int64_t n, int fill);

/// The same from the end: the longest end of the text at most 2 * n columns
/// wide, with the same filling rule (fill 1 in front, 2 behind).
/// CharWiseFormatAlt(u"あaい", 2, 1) == u" aい".
[[nodiscard]] std::u16string CharWiseFormatAlt(std::u16string_view text, std::int64_t n, int fill);
