// kernel/frame/DriveLog.h - the activation log: what the add-in wrote for the user, per day.
//
// Section DriveLog of the settings file holds LastDriveDay (the day number of
// row "00") and the rows "00" (that day) to "99" (99 days before). A row is 25
// characters: five fields of five zero-padded decimal digits, in this order:
// activations of the normal drive, characters saved by typed choices,
// element-name-plus-numeral texts typed or offered, a reserved field (always 0)
// and characters written by the other functions.
//
//   DriveLogCount(k, 1, 0, choices, 0, 0);   // a choice menu was offered
//
// Every count is saved when its store is let go: at once outside a kernel
// call, and inside one together with the call's other settings when the call
// returns (foundation/store/IniFileSession.h). The settings store merges its
// changes into the file's current content, so a store opened before the
// count and saved after it does not undo the count; and a count is an
// increment (CIniFile::Update), added to the row the file holds when it is
// written, so N counts in any number of processes sharing one template
// folder add N.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// The five counters of one day, in row order.
using DriveLogCounters = std::array<std::int64_t, 5>;

/// Brings the rows up to today and adds the five amounts to row "00":
/// on a new day (today after LastDriveDay) every row moves down by the number
/// of days (rows beyond "99" are dropped), LastDriveDay becomes today and the
/// counters start at 0; on the same day, or with the clock set back, the
/// counters are those of row "00" and LastDriveDay stays. Saves the file
/// (inside a kernel call: when the call returns).
void DriveLogCount(KernelApi& k, std::int64_t activations, std::int64_t savedChars,
                   std::int64_t offeredPairs, std::int64_t reserved, std::int64_t otherChars);

/// The 25-character row: each value clamped to 0..99999, five digits each.
[[nodiscard]] std::u16string DriveLogEncodeRow(const DriveLogCounters& values);

/// The five fields of a 25-character row (a field not starting with a digit
/// gives 0); five zeros for a row of any other length.
[[nodiscard]] DriveLogCounters DriveLogDecodeRow(std::u16string_view row);

/// Decimal text with "," before every third digit from the right:
/// 1234 -> "1,234", 100 -> "100". For values of 0 or more.
[[nodiscard]] std::u16string WithThousandsSeparators(std::int64_t value);

/// Counts zeros (the rows move to today), then shows dialog 211 modally with
/// today's counters, the totals of the last days up to ten and the totals of
/// all stored days; columns that do not apply show "-".
void DriveLogView(KernelApi& k);
