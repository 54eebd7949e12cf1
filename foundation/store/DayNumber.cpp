/*
 * Turns dates into a linear day count and back by integer arithmetic, and prints day numbers as
 * era dates. Today's local date passes through DaysFromCivil and loses the offset; formatting adds
 * it back before CivilFromDays splits the count. Both conversions count from 1 March of year 0, so
 * their constants must stay matched.
 */
#include "foundation/store/DayNumber.h"

#include "foundation/strings/Numbers.h"
#include "platform/os/LocalTime.h"

namespace {

// Days from 1970-01-01 to the day before day number 1 (1997-05-20 is day 0).
constexpr std::int64_t kDayNumberOffset = 10001;
// Day number of 2019-05-01, the first day of 令和.
constexpr std::int64_t kReiwaFirstDay = 8016;

}  // namespace

std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Proleptic Gregorian calendar in 400-year eras, years starting in March.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negatives are shifted to round down: year -1 gives era -1,
  // yoe 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yoe = static_cast<unsigned>(year - era * 400);
  // March-based months put the leap day last; 1 May gives (153 * 2 + 2) / 5 = 61.
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<unsigned>(days - era * 146097);
  // Leap days are taken out first: doe 1460, a 29 February, gives 1459 / 365 = 3, not 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
}

std::int64_t TodayDayNumber() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return DaysFromCivil(now.wYear, now.wMonth, now.wDay) - kDayNumberOffset;
}

std::u16string FormatDayNumber(std::int64_t dayNumber) {
  if (dayNumber < 1) return kUnknownDateText;
  std::int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  CivilFromDays(dayNumber + kDayNumberOffset, year, month, day);
  // Chosen by day, not year, because 2019 belongs to both eras.
  const bool reiwa = dayNumber >= kReiwaFirstDay;
  return std::u16string(reiwa ? u"令和" : u"平成") + IntToStr(reiwa ? year - 2018 : year - 1988) +
         u"年" + IntToStr(month) + u"月" + IntToStr(day) + u"日";
}
