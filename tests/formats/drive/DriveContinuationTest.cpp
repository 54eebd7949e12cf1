// The pieces of the format drive that need no document: patterns, the
// continuation of a series, the minute clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "formats/drive/DriveContinuation.h"
#include "formats/drive/FormatDrive.h"
#include "formats/drive/MinuteClock.h"
#include "platform/os/LocalTime.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// The two extremes test that comparing times does not depend on a difference that fits into 64
// bits.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The placeholder is replaced by the number pattern and $ is appended. The kind tells which
// placeholder was found: 1 for <cn>, 2 for <fn>, 3 for <cin>. Once <cn> is found, a <cin> in the
// same string stays literal text. Without a usable placeholder the pattern is empty and the kind
// 0.
TEST(DrivePattern, PlaceholderOfItsListBecomesTheNumberPattern) {
  const std::u16string n = kDriveNumberPattern;
  struct Case {
    const char16_t* drive;
    bool figureList;
    std::u16string pattern;
    std::int64_t kind;
  } cases[] = {
      {u"請求項<cn>においては、", false, u"請求項" + n + u"においては、$", 1},
      {u"<cn>と<cn>", false, n + u"と" + n + u"$", 1},
      {u"●<cin>", false, u"●" + n + u"$", 3},
      {u"<cn><cin>", false, n + u"<cin>$", 1},  // <cn> is looked for first
      {u"図<fn>は、", true, u"図" + n + u"は、$", 2},
      {u"図<cn>は、", true, u"", 0},  // not a placeholder of the figure list
      {u"図<fn>は、", false, u"", 0},
      {u"固定文", false, u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.drive));
    const DrivePattern p = BuildDrivePattern(c.drive, c.figureList);
    EXPECT_EQ(p.Pattern, c.pattern);
    EXPECT_EQ(p.MatchKind, c.kind);
  }
}

// Only the run of digits at the very end is raised by one, in its own width, and it may grow: ●９９
// becomes ●１００. In 図05 the number is just 5, so the 0 stays in front of the 6. A string without a
// usable number, or with one that cannot be raised within 64 bits, comes back unchanged.
TEST(DriveContinuation, NextStringOfASeries) {
  struct Case {
    std::u16string stored, next;
  } cases[] = {
      {u"●１２", u"●１３"},
      {u"●9", u"●10"},
      {u"●９９", u"●１００"},
      {u"請求項3においては、", u"請求項3においては、"},  // does not end in digits
      {u"図05", u"図06"},                                 // the number cannot start with 0
      {u"図１2", u"図１3"},                               // one width only
      {u"", u""},
      {u"●0", u"●0"},
      // Only the very end counts, whatever stands before it.
      {u"●9\n", u"●9\n"},
      {u"●1\n2", u"●1\n3"},
      {std::u16string(u"●1\0" u"2", 4), std::u16string(u"●1\0" u"3", 4)},
      {u"●9223372036854775806", u"●9223372036854775807"},
      // Former fault: one more than the 64-bit limit wrapped round.
      {u"●9223372036854775807", u"●9223372036854775807"},
      {u"●99999999999999999999", u"●99999999999999999999"},
      {u"●９２２３３７２０３６８５４７７５８０７", u"●９２２３３７２０３６８５４７７５８０７"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.stored));
    EXPECT_EQ(S(ContinueDriveString(c.stored)), S(c.next));
  }
}

// The limit is inclusive: 100 - 90 = 10 is in time, 100 - 89 = 11 is not. A last time later than
// now counts as in time.
TEST(DriveContinuation, TenMinuteWindow) {
  struct Case {
    std::int64_t now, last;
    bool inTime;
  } cases[] = {
      {100, 95, true}, {100, 90, true}, {100, 89, false}, {100, 105, true},  // a clock set back
      {100, 0, false}, {100, kMin, false}, {kMax, kMin, false}, {kMin, kMax, true}, {kMin, kMin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.now) + " after " + std::to_string(c.last));
    EXPECT_EQ(ContinuationInTime(c.now, c.last), c.inTime);
  }
}

// The fields are 16 bits wide, hence the explicit narrowing of each argument.
SYSTEMTIME Utc(int y, int mo, int d, int h, int mi, int s) {
  SYSTEMTIME t;
  t.wYear = static_cast<std::uint16_t>(y);
  t.wMonth = static_cast<std::uint16_t>(mo);
  t.wDay = static_cast<std::uint16_t>(d);
  t.wHour = static_cast<std::uint16_t>(h);
  t.wMinute = static_cast<std::uint16_t>(mi);
  t.wSecond = static_cast<std::uint16_t>(s);
  return t;
}

// Whole minutes are counted, rounded down even before 1970: one second before the epoch gives
// -15600001, not -15600000. For 2024-06-01 12:00 the count is 28620720 - 15600000 = 13020720.
TEST(MinuteClock, MinutesSinceTheEpochLessTheOffset) {
  struct Case {
    SYSTEMTIME utc;
    std::int64_t minutes;
  } cases[] = {
      {Utc(1970, 1, 1, 0, 0, 0), -15600000},
      {Utc(1970, 1, 1, 0, 0, 59), -15600000},
      {Utc(1970, 1, 1, 0, 1, 0), -15599999},
      {Utc(1969, 12, 31, 23, 59, 59), -15600001},
      {Utc(2024, 6, 1, 12, 0, 0), 13020720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(MinutesOfClock(c.utc), c.minutes);
  }
  platform::SetSystemTime(Utc(2024, 6, 1, 12, 0, 30));
  EXPECT_EQ(NowInMinutes(), 13020720);
  // This returns to the running clock, so the fixed time does not leak into later tests.
  platform::SetSystemTime(std::nullopt);
  EXPECT_GT(NowInMinutes(), 13020720);
}

}  // namespace
