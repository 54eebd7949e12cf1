/*
 * Answers calendar time from one of two process-wide slots, or from the host's clock while that
 * slot is empty. Both getters go through Now and differ only in the slot and the breakdown
 * function they hand it; the setters assign the same slots.
 */
#include "platform/os/LocalTime.h"

#include <sys/time.h>

#include <ctime>

namespace {

std::optional<SYSTEMTIME>& FixedLocalTime() {
  static std::optional<SYSTEMTIME> fixed;
  return fixed;
}

std::optional<SYSTEMTIME>& FixedSystemTime() {
  static std::optional<SYSTEMTIME> fixed;
  return fixed;
}

// The fixed time when there is one, else the host's clock broken down by
// `breakDown` (localtime_r or gmtime_r).
void Now(const std::optional<SYSTEMTIME>& fixed, tm* (*breakDown)(const time_t*, tm*), SYSTEMTIME* time) {
  if (time == nullptr) return;
  if (fixed) {
    *time = *fixed;
    return;
  }
  timeval now {};
  ::gettimeofday(&now, nullptr);
  const time_t seconds = now.tv_sec;
  tm parts {};
  breakDown(&seconds, &parts);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  time->wYear = static_cast<std::uint16_t>(parts.tm_year + 1900);
  time->wMonth = static_cast<std::uint16_t>(parts.tm_mon + 1);
  time->wDayOfWeek = static_cast<std::uint16_t>(parts.tm_wday);
  time->wDay = static_cast<std::uint16_t>(parts.tm_mday);
  time->wHour = static_cast<std::uint16_t>(parts.tm_hour);
  time->wMinute = static_cast<std::uint16_t>(parts.tm_min);
  // tm_sec may be 60 in a leap second; it is held at 59 so that callers see an ordinary time.
  time->wSecond = static_cast<std::uint16_t>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
  time->wMilliseconds = static_cast<std::uint16_t>(now.tv_usec / 1000);
}

}  // namespace

void GetLocalTime(SYSTEMTIME* time) { Now(FixedLocalTime(), &::localtime_r, time); }

void GetSystemTime(SYSTEMTIME* time) { Now(FixedSystemTime(), &::gmtime_r, time); }

namespace platform {

void SetLocalTime(std::optional<SYSTEMTIME> fixed) { FixedLocalTime() = fixed; }

void SetSystemTime(std::optional<SYSTEMTIME> fixed) { FixedSystemTime() = fixed; }

}  // namespace platform
