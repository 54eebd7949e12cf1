#include "platform/os/LocalTime.h"

#include <sys/time.h>

#include <ctime>

namespace {

std::optional<SYSTEMTIME>& FixedTime() {
  static std::optional<SYSTEMTIME> fixed;
  return fixed;
}

}  // namespace

void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  if (FixedTime()) {
    *time = *FixedTime();
    return;
  }
  timeval now {};
  ::gettimeofday(&now, nullptr);
  const time_t seconds = now.tv_sec;
  tm local {};
  ::localtime_r(&seconds, &local);
  time->wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
  time->wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
  time->wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
  time->wDay = static_cast<std::uint16_t>(local.tm_mday);
  time->wHour = static_cast<std::uint16_t>(local.tm_hour);
  time->wMinute = static_cast<std::uint16_t>(local.tm_min);
  time->wSecond = static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  time->wMilliseconds = static_cast<std::uint16_t>(now.tv_usec / 1000);
}

namespace platform {

void SetLocalTime(std::optional<SYSTEMTIME> fixed) { FixedTime() = fixed; }

}  // namespace platform
