/*
 * Takes local clock time apart into a day number and milliseconds since midnight, and rebuilds
 * fixed-order text from that pair.
 */
#include "foundation/store/DateTimeStamp.h"

#include "foundation/store/DayNumber.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "platform/os/LocalTime.h"

void DateTimeStamp::SetNowLocal() {
  SYSTEMTIME now;
  // One clock reading feeds both fields, so they cannot fall on different sides of midnight.
  GetLocalTime(&now);
  Ms = TimeToMs(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
  Day = DaysFromCivil(now.wYear, now.wMonth, now.wDay);
}

std::u16string DateTimeStamp::ToText() const {
  // Unset means both fields are negative; one alone does not give "".
  if (Day < 0 && Ms < 0) return {};
  return DateText() + u"-" + FormatMsAsTimeText(Ms);
}

std::u16string DateTimeStamp::DateText() const {
  if (Day < 0 && Ms < 0) return {};
  std::int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  CivilFromDays(Day, year, month, day);
  return IntToStr(year) + IntToStr2(month) + IntToStr2(day);
}

std::u16string FormatMsAsTimeText(std::int64_t ms) {
  // 32887006 splits into 9, 8, 7 and 6; "0006" cut to its last three digits gives "006".
  return IntToStr2(ms / 3600000) + IntToStr2((ms % 3600000) / 60000) +
         IntToStr2((ms % 60000) / 1000) + u"." + Right(u"000" + IntToStr(ms % 1000), 3);
}

std::int64_t TimeToMs(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                      std::int64_t milliseconds) {
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}
