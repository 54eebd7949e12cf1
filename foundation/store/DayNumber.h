// foundation/store/DayNumber.h - the system's day numbers and Japanese era dates.
//
// A day number is the number of days from 1970-01-01 to a date, minus 10001,
// on the plain calendar without time zones: day 0 is 1997-05-20, day 1 is
// 1997-05-21, day 8016 is 2019-05-01, the first day of 令和. Valid day
// numbers are 1 and above. The activation log keeps its days on this scale;
// the filing-date input types FormatDayNumber of today.
#pragma once

#include <cstdint>
#include <string>

/// Text of FormatDayNumber for a day number of 0 or less.
inline constexpr char16_t kUnknownDateText[] = u"■日付不明(0又はマイナスの値)";

/// The day number of today's local date (GetLocalTime), whatever the time of day.
[[nodiscard]] std::int64_t TodayDayNumber();

/// The era date of a day number: era + era year + "年" + month + "月" + day +
/// "日", plain half-width numbers without leading zeros; "令和" with year - 2018
/// from day 8016 on, "平成" with year - 1988 before it. 8016 gives 令和1年5月1日,
/// 8015 gives 平成31年4月30日; 0 or less gives kUnknownDateText.
[[nodiscard]] std::u16string FormatDayNumber(std::int64_t dayNumber);

/// Days since 1970-01-01 of a date on the proleptic Gregorian calendar
/// (month 1..12, day 1..31); negative before 1970.
[[nodiscard]] std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day);

/// The date of a count of days since 1970-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day);
