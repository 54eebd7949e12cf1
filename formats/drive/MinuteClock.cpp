/*
 * Turns a UTC time into whole minutes by way of days and seconds since 1970, then subtracts a
 * fixed offset.
 */
#include "formats/drive/MinuteClock.h"

#include "foundation/store/DayNumber.h"
#include "platform/os/LocalTime.h"

namespace {

constexpr std::int64_t kMinuteClockOffset = 15600000;

// Floor division for a count that may lie before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }

}  // namespace

std::int64_t MinutesOfClock(const SYSTEMTIME& utc) {
  const std::int64_t days = DaysFromCivil(utc.wYear, utc.wMonth, utc.wDay);
  const std::int64_t seconds = days * 86400 + utc.wHour * 3600 + utc.wMinute * 60 + utc.wSecond;
  // One second before 1970 is minute -1, not 0, because FloorDiv rounds down; the offset comes off
  // afterwards.
  return FloorDiv(seconds, 60) - kMinuteClockOffset;
}

std::int64_t NowInMinutes() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return MinutesOfClock(now);
}
