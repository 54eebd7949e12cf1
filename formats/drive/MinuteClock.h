// formats/drive/MinuteClock.h - the program's minute clock.
//
// The format drive stores when it last expanded a drive string
// (Option\LastFormatDriveTime) in whole minutes on a scale of its own: the
// seconds since 1970-01-01 00:00 UTC, divided by 60, minus 15600000. The
// clock reads the platform's UTC time (GetSystemTime of
// platform/os/LocalTime.h), which tests fix with platform::SetSystemTime.
#pragma once

#include <cstdint>

struct SYSTEMTIME;

/// The minute clock at `utc`: (seconds since 1970-01-01 00:00 UTC) / 60
/// (rounded down) - 15600000. Milliseconds are ignored.
[[nodiscard]] std::int64_t MinutesOfClock(const SYSTEMTIME& utc);

/// MinutesOfClock of the platform's current UTC time.
[[nodiscard]] std::int64_t NowInMinutes();
