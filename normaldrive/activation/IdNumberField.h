// normaldrive/activation/IdNumberField.h - the check digit of 【識別番号】.
//
// An identification number is nine digits; the ninth is the check digit of
// the first eight with the weights -1, -3, 3, 1, -1, -3, 3, 1.
#pragma once

#include <string_view>

class KernelApi;

/// True when `number` is at least nine characters, the first nine half-width
/// digits, and the ninth is the check digit of the first eight: the weighted
/// sum, plus 10000 when negative, modulo 10.
[[nodiscard]] bool IdNumberCheckDigit(std::u16string_view number);

/// The activation in the field 【識別番号】: checks the caret's line (heading,
/// blanks and ideographic spaces removed, full width made half width) and
/// tells the result in the message box "チェックディジット検査" with OK alone.
/// Sets no status text and types nothing.
void IdNumberFieldDrive(KernelApi& k);
