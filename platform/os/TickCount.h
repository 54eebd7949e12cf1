// platform/os/TickCount.h - the millisecond tick count and the pause, both settable by tests.
//
// Windows code measures elapsed time with GetTickCount and pauses with Sleep
// (a progress window left on screen for a moment, a report that lets the word
// processor catch up between its parts). Here both follow the host's
// monotonic clock, unless a test, a benchmark or the host has fixed the tick
// count with platform::SetTickCount. While it is fixed:
//   - GetTickCount answers the fixed count, which stands still;
//   - Sleep waits for nothing and moves the fixed count on by its
//     milliseconds, so code that measures its own pauses still sees them, and
//     a run full of pauses costs no time.
//
//   platform::SetTickCount(0);          // pauses cost nothing from here on
//   Sleep(50);                          // returns at once
//   GetTickCount() == 50;
//   platform::SetTickCount(std::nullopt);  // the real clock and real pauses again
//
// Process-wide, shared by every module of the process (it lives in the
// platform library, as the system's clock does), and safe to read from any
// thread.
#pragma once

#include <cstdint>
#include <optional>

/// Milliseconds since an arbitrary start (the host's monotonic clock), cut to
/// 32 bits, so it wraps after about 49.7 days as Windows' count does: measure
/// an interval as the unsigned difference of two counts. While the count is
/// fixed (platform::SetTickCount), the fixed count. Never fails.
std::uint32_t GetTickCount();

/// Pauses the calling thread for `milliseconds` (0 only yields). While the
/// tick count is fixed, returns at once and adds `milliseconds` to the fixed
/// count (wrapping as the count does).
void Sleep(std::uint32_t milliseconds);

namespace platform {

/// Fixes the tick count at `fixed` (see above), or with std::nullopt lets it
/// and Sleep follow the host's clock again. Meant for tests, benchmarks and
/// the host's reproducible runs.
void SetTickCount(std::optional<std::uint32_t> fixed);

}  // namespace platform
