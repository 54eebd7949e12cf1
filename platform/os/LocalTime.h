// platform/os/LocalTime.h - the calendar date and time, local and in UTC, and clocks tests can set.
//
// The kernel asks for the time as Windows code does: GetLocalTime fills a
// SYSTEMTIME with the local date and time, GetSystemTime with the date and
// time of Coordinated Universal Time. Here the answers come from the host's
// clock (and time zone), unless a test (or the host) has fixed them with
// platform::SetLocalTime or platform::SetSystemTime. The two are independent:
// fixing one leaves the other running.
#pragma once

#include <cstdint>
#include <optional>

/// A calendar date and time of day, field for field as Windows gives it.
struct SYSTEMTIME {
  std::uint16_t wYear = 0;
  std::uint16_t wMonth = 0;      ///< 1..12
  std::uint16_t wDayOfWeek = 0;  ///< 0 = Sunday .. 6 = Saturday
  std::uint16_t wDay = 0;        ///< 1..31
  std::uint16_t wHour = 0;       ///< 0..23
  std::uint16_t wMinute = 0;
  std::uint16_t wSecond = 0;
  std::uint16_t wMilliseconds = 0;
};

/// Fills *time with the current local date and time (or the fixed time set by
/// platform::SetLocalTime). Does nothing for a null pointer.
void GetLocalTime(SYSTEMTIME* time);

/// Fills *time with the current date and time in UTC (or the fixed time set
/// by platform::SetSystemTime). Does nothing for a null pointer.
void GetSystemTime(SYSTEMTIME* time);

namespace platform {

/// Fixes the time that GetLocalTime answers (the clock stands still), or with
/// std::nullopt lets it follow the host's clock again. wDayOfWeek is taken as
/// given. Process-wide; meant for tests and the host's reproducible runs.
void SetLocalTime(std::optional<SYSTEMTIME> fixed);

/// The same for the time that GetSystemTime answers.
void SetSystemTime(std::optional<SYSTEMTIME> fixed);

}  // namespace platform
