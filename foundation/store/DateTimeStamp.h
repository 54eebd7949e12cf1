// foundation/store/DateTimeStamp.h - a local date and time with a fixed 19-character text.
//
// Text form: year, month and day (eight digits for the years in use), "-",
// hours, minutes and seconds (two digits each), ".", milliseconds (three
// digits), all half-width: 20240305-090807.006 for 5 March 2024, 9:08:07.006.
// The clock is GetLocalTime (platform/os/LocalTime.h), which tests can fix.
#pragma once

#include <cstdint>
#include <string>

class DateTimeStamp {
 public:
  std::int64_t Day = -1;  ///< local date as days since 1970-01-01 (0); -1 while unset
  std::int64_t Ms = -1;   ///< milliseconds since local midnight, 0..86399999; -1 while unset

  /// Day and Ms unset.
  DateTimeStamp() = default;

  /// Sets Day and Ms from the current local date and time.
  void SetNowLocal();

  /// DateText() + "-" + FormatMsAsTimeText(Ms); "" while the stamp is unset.
  [[nodiscard]] std::u16string ToText() const;

  /// Year (decimal), month and day of month (two digits each) run together:
  /// "20240305"; "" while the stamp is unset.
  [[nodiscard]] std::u16string DateText() const;
};

/// "HHMMSS.mmm": hours = ms / 3600000, minutes, seconds two digits each, ".",
/// milliseconds three digits. 45296789 gives "123456.789", 5 gives "000000.005".
[[nodiscard]] std::u16string FormatMsAsTimeText(std::int64_t ms);

/// ((hours × 60 + minutes) × 60 + seconds) × 1000 + milliseconds.
[[nodiscard]] std::int64_t TimeToMs(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                                    std::int64_t milliseconds);
