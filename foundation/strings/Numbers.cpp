/*
 * Turns texts into numbers and numbers into texts by plain character arithmetic, independent of
 * any locale. The integer parsers all end in ReadDigits, which adds digits through AppendDigit and
 * so stops growing at INT64_MAX; those that accept full-width digits convert with ZenToHan first.
 * Integer texts all start from IntToStrSigned, and padding or widening is applied to its result.
 */
#include "foundation/strings/Numbers.h"

#include <limits>

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

bool IsHalfDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsFullDigit(char16_t c) { return c >= u'\uFF10' && c <= u'\uFF19'; }

// value * 10 + digit, saturating at INT64_MAX instead of overflowing.
std::int64_t AppendDigit(std::int64_t value, int digit) {
  // Tested before multiplying, because signed overflow is undefined behaviour. With value
  // 922337203685477580, digit 7 passes and gives exactly INT64_MAX; for digit 8 the limit drops to
  // 922337203685477579, so the result saturates. Once there, further digits leave it at INT64_MAX.
  if (value > (kMax - digit) / 10) return kMax;
  return value * 10 + digit;
}

// The value of the half-width digits at the start of text (0 when none).
std::int64_t ReadDigits(std::u16string_view text) {
  std::int64_t value = 0;
  for (char16_t c : text) {
    if (!IsHalfDigit(c)) break;
    value = AppendDigit(value, c - u'0');
  }
  return value;
}

// The first run of characters for which isDigit holds; "" when there is none.
template <typename Pred>
std::u16string FirstRun(std::u16string_view text, Pred isDigit) {
  std::size_t begin = 0;
  while (begin < text.size() && !isDigit(text[begin])) ++begin;
  std::size_t end = begin;
  while (end < text.size() && isDigit(text[end])) ++end;
  // Without a digit both indexes equal text.size(), where substr is still valid and gives "".
  return std::u16string(text.substr(begin, end - begin));
}

}  // namespace

std::u16string BoolToStr(bool value) { return value ? u"True" : u"False"; }

bool StrToBool(std::u16string_view text) {
  std::u16string lowered(text);
  MakeLower(lowered);
  return lowered == u"true";
}

std::int64_t StrToIntDef(std::u16string_view text, std::int64_t def) {
  if (text.empty()) return def;
  return ReadDigits(text);
}

std::int64_t StrToInt(std::u16string_view text) { return StrToIntDef(text, 0); }

std::int64_t StrToInt64Signed(std::u16string_view text, std::int64_t def) {
  const bool negative = !text.empty() && text.front() == u'-';
  // Only one sign is removed: "--3" leaves "-3", at which ReadDigits stops at once with 0.
  if (negative) text.remove_prefix(1);
  if (text.empty()) return def;
  const std::int64_t value = ReadDigits(text);
  return negative ? -value : value;  // -INT64_MAX is representable
}

std::int64_t LeadingNumber(std::u16string_view text, bool& found) {
  const std::u16string half = ZenToHan(text);
  // The first character is tested separately because ReadDigits returns 0 both for "0" and for no
  // digit.
  found = !half.empty() && IsHalfDigit(half.front());
  return found ? ReadDigits(half) : -1;
}

std::u16string LeadingHalfWidthDigits(std::u16string_view text) {
  return FirstRun(ZenToHan(text), IsHalfDigit);
}

std::u16string LeadingDigitsAnyWidth(std::u16string_view text) {
  return FirstRun(text, [](char16_t c) { return IsHalfDigit(c) || IsFullDigit(c); });
}

std::u16string ExtractDigits(std::u16string_view text) { return LeadingDigitsAnyWidth(text); }

std::int64_t LeadingNumberValue(std::u16string_view text) {
  const std::u16string digits = LeadingHalfWidthDigits(text);
  // Emptiness must be tested here: StrToInt would give 0, the same as for a real "0".
  return digits.empty() ? -1 : StrToInt(digits);
}

std::int64_t ZenDigitsToInt(std::u16string_view text) { return StrToInt(LeadingHalfWidthDigits(text)); }

double StrToDouble(std::u16string_view text, double def) {
  if (text.empty()) return def;
  double value = 0;
  bool point = false;
  int digitsAfterPoint = 0;
  for (char16_t c : text) {
    if (IsHalfDigit(c)) {
      // Digits on both sides of the point gather in one number: "12.5" builds 125 with
      // digitsAfterPoint 1, and the division below gives 12.5. A double does not saturate like the
      // integer parsers; very long numbers lose precision instead.
      value = value * 10 + (c - u'0');
      if (point) ++digitsAfterPoint;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      // A second point ends the number as any other character does: "1.2.3"
      // (a version such as 14.0.7015) is 1.2, not 12.3.
      break;
    }
  }
  // Repeated division keeps "12.5" exactly 12.5, as written texts expect.
  for (int i = 0; i < digitsAfterPoint; ++i) value /= 10;
  return value;
}

double SignedStrToDouble(std::u16string_view text, double def) {
  const bool negative = !text.empty() && text.front() == u'-';
  if (negative) text.remove_prefix(1);
  // Only an empty rest means "no number": a rest that happens to read as the
  // default's own value ("-2.5" with default 2.5) is still negated.
  if (text.empty()) return def;
  const double value = StrToDouble(text, def);
  return negative ? -value : value;
}

bool IsNumericText(std::u16string_view text) {
  for (char16_t c : text) {
    if (!IsHalfDigit(c) && !IsFullDigit(c)) return false;
  }
  return true;
}

bool IsIntegerText(std::u16string_view text, bool allowMinus) {
  if (allowMinus && !text.empty() && text.front() == u'-') text.remove_prefix(1);
  // Tested after the sign is removed, so that "-" alone fails; the loop below would accept an
  // empty rest.
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (!IsHalfDigit(c)) return false;
  }
  return true;
}

std::u16string IntToStr(std::int64_t value) { return IntToStrSigned(value); }

std::u16string IntToStrSigned(std::int64_t value) {
  // The magnitude is taken in unsigned arithmetic so INT64_MIN has one too.
  std::uint64_t magnitude = value < 0 ? 0u - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  // Room for the longest text, 19 digits and a "-".
  char16_t buffer[24];
  std::size_t pos = sizeof buffer / sizeof buffer[0];
  // Digits come out lowest first, so the buffer is filled from its end. The body runs once even
  // for magnitude 0, which gives "0".
  do {
    buffer[--pos] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) buffer[--pos] = u'-';
  return std::u16string(buffer + pos, sizeof buffer / sizeof buffer[0] - pos);
}

std::u16string IntToStrPad(std::int64_t value, std::int64_t width) {
  std::u16string text = IntToStr(value);
  const auto length = static_cast<std::int64_t>(text.size());
  if (length >= width) return text;
  // Zeros go in after the sign, which counts towards the width: -5 with width 4 has length 2, gets
  // two zeros at position 1 and becomes "-005".
  const std::size_t at = value < 0 ? 1 : 0;
  text.insert(at, StrRepeat(u"0", width - length));
  return text;
}

std::u16string IntToStr2(std::int64_t value) { return IntToStrPad(value, 2); }

std::u16string IntToStr4(std::int64_t value) { return IntToStrPad(value, 4); }

std::u16string IntToZenStr(std::int64_t value) { return HanToZen(IntToStr(value)); }
