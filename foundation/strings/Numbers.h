// foundation/strings/Numbers.h - forgiving number parsing, numeric tests and number texts.
//
// Texts to numbers and numbers to texts for settings values, counters, numbered
// keys and the numerals inside document texts. The parsers never fail: they
// read what they can from the start of the text and stop at the first
// character that does not belong to a number. Only the operations that say so
// read full-width digits (U+FF10 to U+FF19); they convert with ZenToHan first.
//
// Values that do not fit in 64 bits saturate at INT64_MAX (the parsers never
// overflow). Booleans are written "True"/"False" and read back as true only for
// "true" in any ASCII letter case.
//
// Example:
//   StrToIntDef(u"12ab", 0) == 12;   StrToIntDef(u"", 7) == 7;
//   bool found; LeadingNumber(u"１２番", found) == 12 && found;
//   IntToStr2(5) == u"05";           IntToZenStr(30) == u"３０";
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- Booleans -----------------------------------------------------------------------

/// "True" or "False".
[[nodiscard]] std::u16string BoolToStr(bool value);

/// True exactly when the text, with A-Z lowered, is "true"; "1", " true" and
/// "" are false.
[[nodiscard]] bool StrToBool(std::u16string_view text);

// ---- Text to integer (half-width digits only) -------------------------------

/// `def` when the text is empty; otherwise the value of the half-width digits
/// at its start, 0 when it does not begin with one (" 12", "-5", "１２" give 0,
/// "12ab" gives 12).
[[nodiscard]] std::int64_t StrToIntDef(std::u16string_view text, std::int64_t def);

/// StrToIntDef(text, 0).
[[nodiscard]] std::int64_t StrToInt(std::u16string_view text);

/// A leading "-" is taken off and remembered; when nothing remains, `def` is
/// returned unchanged (not negated); otherwise the leading half-width digits as
/// in StrToIntDef, negated when the sign was there. "-12" -> -12, "-" and ""
/// -> def, "x" and "--3" -> 0.
[[nodiscard]] std::int64_t StrToInt64Signed(std::u16string_view text, std::int64_t def);

// ---- Text to integer, both widths --------------------------------------------

/// The value of the leading digits of ZenToHan(text), with found = true; when
/// the converted text does not begin with a digit, found = false and -1.
[[nodiscard]] std::int64_t LeadingNumber(std::u16string_view text, bool& found);

/// The first run of half-width digits of ZenToHan(text): characters before it
/// are skipped; "" when the text holds no digit.
/// LeadingHalfWidthDigits(u"【請求項１２】の") == u"12".
[[nodiscard]] std::u16string LeadingHalfWidthDigits(std::u16string_view text);

/// The first run of digits of either width in the text as written (a run may
/// mix widths); "" when there is none. LeadingDigitsAnyWidth(u"図１2a3") == u"１2".
[[nodiscard]] std::u16string LeadingDigitsAnyWidth(std::u16string_view text);

/// Second name of LeadingDigitsAnyWidth.
[[nodiscard]] std::u16string ExtractDigits(std::u16string_view text);

/// StrToInt(LeadingHalfWidthDigits(text)), or -1 when the text holds no digit.
[[nodiscard]] std::int64_t LeadingNumberValue(std::u16string_view text);

/// StrToInt(LeadingHalfWidthDigits(text)); 0 when the text holds no digit.
[[nodiscard]] std::int64_t ZenDigitsToInt(std::u16string_view text);

// ---- Text to floating point ------------------------------------------------------

/// `def` when the text is empty; otherwise the decimal value read from its
/// start (half-width digits and one "."; the reading ends at the first other
/// character, a second point included: "1.2.3" -> 1.2, "14.0.7015" -> 14);
/// 0 when it begins with neither. "12.5" -> 12.5, ".5" -> 0.5, "2.5cm" -> 2.5.
[[nodiscard]] double StrToDouble(std::u16string_view text, double def);

/// A leading "-" is taken off and remembered; when nothing remains, `def` is
/// returned unchanged (not negated); otherwise StrToDouble of the rest, negated
/// when the sign was there. "-2.5" -> -2.5, "-" -> def, "abc" -> 0.
[[nodiscard]] double SignedStrToDouble(std::u16string_view text, double def);

// ---- Tests ------------------------------------------------------------------------------

/// True when every character is a half-width or full-width digit; true for "".
[[nodiscard]] bool IsNumericText(std::u16string_view text);

/// With allowMinus, a leading "-" is taken off first; then true when what
/// remains is non-empty and half-width digits only. "-" alone is false.
[[nodiscard]] bool IsIntegerText(std::u16string_view text, bool allowMinus);

// ---- Integer to text ----------------------------------------------------------------

/// Decimal text in half-width digits, "0" for 0, no leading zeros. Meant for
/// non-negative values; a negative value is written as IntToStrSigned does.
[[nodiscard]] std::u16string IntToStr(std::int64_t value);

/// IntToStr for value >= 0, otherwise "-" and the digits of its magnitude
/// (INT64_MIN included).
[[nodiscard]] std::u16string IntToStrSigned(std::int64_t value);

/// IntToStr(value) with "0" put in front up to `width` characters; a text that
/// is already as long or longer is unchanged. For a negative value the zeros
/// go behind the "-".
[[nodiscard]] std::u16string IntToStrPad(std::int64_t value, std::int64_t width);

/// IntToStrPad(value, 2): "07", "12", "123".
[[nodiscard]] std::u16string IntToStr2(std::int64_t value);

/// IntToStrPad(value, 4): "0007", "2024".
[[nodiscard]] std::u16string IntToStr4(std::int64_t value);

/// HanToZen(IntToStr(value)): the decimal text in full-width digits ("１２").
[[nodiscard]] std::u16string IntToZenStr(std::int64_t value);
