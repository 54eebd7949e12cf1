// Automatic bookmarks: names from the clock, and the three events.
#include "doctools/AutoBookmarks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/LocalTime.h"
#include "tests/support/KernelHarness.h"

using testing::ElementsAre;

namespace {

// Fixes the clock for one test and lets it run again afterwards.
class FixedClock {
 public:
  FixedClock() = default;
  // Clearing the clock in the destructor also covers a test that returns early from a failed
  // assertion, so no fixed time leaks into later tests.
  ~FixedClock() { platform::SetLocalTime(std::nullopt); }
  // A copy would release the clock when it was destroyed, while the first object still counted on
  // it.
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  void Set(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
           std::uint16_t minute, std::uint16_t second, std::uint16_t ms) {
    SYSTEMTIME t;
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    t.wMilliseconds = ms;
    platform::SetLocalTime(t);
  }
};

}  // namespace

TEST(AutoBookmarks, ToggleNamesTheBookmarkByTheSecond) {
  KernelHarness h;
  FixedClock clock;
  // Single digits are padded to two, so 3 March, 9:05:07 gives 20250303_090507, and the
  // milliseconds are left out.
  clock.Set(2025, 3, 3, 9, 5, 7, 123);
  ToggleAutoBookmark(h.Api());
  // The 999 ms must not round the name up into the next minute, which would also be the next
  // month.
  clock.Set(2024, 1, 31, 23, 59, 59, 999);
  ToggleAutoBookmark(h.Api());
  EXPECT_THAT(h.events,
              ElementsAre("ToggleBookmarkToCurrentPos(vn_autobm_20250303_090507, vn_autobm_)",
                          "ToggleBookmarkToCurrentPos(vn_autobm_20240131_235959, vn_autobm_)"));
}

TEST(AutoBookmarks, TogglesWithinOneSecondGetDistinctNames) {
  KernelHarness h;
  FixedClock clock;
  clock.Set(2025, 3, 3, 9, 5, 7, 100);
  ToggleAutoBookmark(h.Api());
  // Still second 07: the half second that has passed makes no new name, so the suffix _2 does. The
  // third toggle, with the clock unmoved, takes _3.
  clock.Set(2025, 3, 3, 9, 5, 7, 600);
  ToggleAutoBookmark(h.Api());
  ToggleAutoBookmark(h.Api());
  // A new second drops the suffix and starts the numbering afresh, so the last toggle ends in
  // 090508_2.
  clock.Set(2025, 3, 3, 9, 5, 8, 0);
  ToggleAutoBookmark(h.Api());
  ToggleAutoBookmark(h.Api());
  EXPECT_THAT(h.events,
              ElementsAre("ToggleBookmarkToCurrentPos(vn_autobm_20250303_090507, vn_autobm_)",
                          "ToggleBookmarkToCurrentPos(vn_autobm_20250303_090507_2, vn_autobm_)",
                          "ToggleBookmarkToCurrentPos(vn_autobm_20250303_090507_3, vn_autobm_)",
                          "ToggleBookmarkToCurrentPos(vn_autobm_20250303_090508, vn_autobm_)",
                          "ToggleBookmarkToCurrentPos(vn_autobm_20250303_090508_2, vn_autobm_)"));
}

// No clock is fixed, since these two commands send the bare prefix and no time.
TEST(AutoBookmarks, JumpAndDeleteNameOnlyThePrefix) {
  KernelHarness h;
  JumpToAutoBookmarks(h.Api());
  DeleteAllAutoBookmarks(h.Api());
  EXPECT_THAT(h.events, ElementsAre("JumpToBookmark(vn_autobm_)", "DeleteAllBookmark(vn_autobm_)"));
  EXPECT_EQ(h.Api().StatusBar(), u"");
}
