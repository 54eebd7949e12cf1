// normaldrive/activation/FilingDateInput.h - the activation in the field 【提出日】.
//
// Offers today's date in the era form and two partial forms (day, or month
// and day, left as ■) as a pop-up menu; a date already at the caret is
// selected first so that the picked item replaces it. The pick comes back as
// action code 2002 with the template list of messages 165 and 168.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// The date of `dayNumber` in the era form with full-width digits, e.g.
/// 令和７年３月５日 (the day-number scale of foundation/store/DayNumber.h).
[[nodiscard]] std::u16string FilingDateText(std::int64_t dayNumber);

/// Selects the date that touches the caret in the window of 11 characters on
/// either side (first match only), then publishes the three dates of today
/// and "キャンセル(&A)"; an item equal to the date at the caret is disabled.
void InputFilingDate(KernelApi& k);
