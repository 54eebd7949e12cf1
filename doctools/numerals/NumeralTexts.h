// doctools/numerals/NumeralTexts.h - reading and sliding the number at the start of a reference numeral.
//
// A reference numeral begins with its number in digits of either width and
// may carry letters, primes or dashes behind it (１０ａ, 12', ２０−１). The
// slide replacement moves the number and keeps the rest:
//
//   NumeralValue(u"１０ａ") == 10
//   SlideNumeralText(u"１０ａ", true, 0, 0, 5) == u"１５ａ"
//   SplitNumeralGroup(hit, fugouMatchPtn)   // １０ａ、１０ｂ -> two hits
//
// A number of more than kMaxNumeralDigits digits is never read: its value
// would not survive the arithmetic of a slide, so such a numeral is left
// exactly as it stands. Positions and lengths are UTF-16 code units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/strings/MatchRec.h"
#include "foundation/strings/MatchRecList.h"

/// The most digits a numeral's number may have to be read (18 digits always
/// fit a signed 64-bit value with room for an increment).
inline constexpr std::size_t kMaxNumeralDigits = 18;

/// One number found in the searched text: its 0-based code-unit position in
/// the source text (the selection when the run is limited to it, else the
/// whole document) and the text exactly as written.
struct NumText {
  std::int64_t Value = 0;
  std::u16string Text;

  void Set(std::int64_t value, std::u16string_view text) {
    Value = value;
    Text.assign(text);
  }
};

/// The leading run of digits of ZenToHan(text), in half-width digits; "" when
/// the text does not begin with a digit of either width.
[[nodiscard]] std::u16string NumeralLeadingDigits(std::u16string_view text);

/// The value of NumeralLeadingDigits(text); nullopt when there are none or
/// more than kMaxNumeralDigits of them.
[[nodiscard]] std::optional<std::int64_t> NumeralValue(std::u16string_view text);

/// True when the text has a value (NumeralValue) and allNumbers is set or the
/// value lies in from..to (both ends included); `digits` is then the leading
/// digits in their own width, else "".
[[nodiscard]] bool NumeralInRange(std::u16string_view text, bool allNumbers, std::int64_t from,
                                  std::int64_t to, std::u16string& digits);

/// The numeral with its number moved by `increment` when NumeralInRange holds:
/// the decimal text of the new value ("-" in front of a negative one), in
/// full-width digits when the numeral's first character is full width,
/// followed by the rest of the numeral unchanged. Otherwise the text itself.
[[nodiscard]] std::u16string SlideNumeralText(std::u16string_view text, bool allNumbers,
                                              std::int64_t from, std::int64_t to,
                                              std::int64_t increment);

/// The single numerals of a certified numeral group. `hit` holds the group's
/// position (Begin), length (End) and text. When the whole text matches
/// `fugouMatchPtn`, the list holds the hit itself; otherwise one hit per
/// match of the pattern in the text, left to right, at the group's position
/// plus the match's index. A pattern that does not compile, or a text in
/// which it matches nothing, gives an empty list.
[[nodiscard]] MatchRecList SplitNumeralGroup(const MatchRec& hit, const std::u16string& fugouMatchPtn);
