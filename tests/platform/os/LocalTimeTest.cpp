// Tests of the clocks (local and UTC) that tests can fix.
#include "platform/os/LocalTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Fixes a clock, reads it through the Windows call, then releases it with nullopt and reads the
// host's time. The fixed time outlasts the call that sets it, so each test releases its own clock;
// the checks before that are EXPECT, which lets a failing test still reach the release.
TEST(LocalTime, AnswersTheFixedTimeUntilReleased) {
  SYSTEMTIME fixed;
  fixed.wYear = 2019;
  fixed.wMonth = 5;
  fixed.wDay = 1;
  fixed.wHour = 23;
  fixed.wMilliseconds = 999;
  platform::SetLocalTime(fixed);
  SYSTEMTIME got;
  GetLocalTime(&got);
  EXPECT_EQ(got.wYear, 2019);
  EXPECT_EQ(got.wMonth, 5);
  EXPECT_EQ(got.wDay, 1);
  EXPECT_EQ(got.wHour, 23);
  EXPECT_EQ(got.wMilliseconds, 999);

  platform::SetLocalTime(std::nullopt);
  GetLocalTime(&got);
  // The fixed year was 2019, so a clock still fixed fails here.
  EXPECT_GE(got.wYear, 2024);
  EXPECT_GE(got.wMonth, 1);
  EXPECT_LE(got.wMonth, 12);
  GetLocalTime(nullptr);  // tolerated
}

TEST(SystemTime, AnswersTheFixedTimeUntilReleased) {
  SYSTEMTIME fixed;
  fixed.wYear = 2030;
  fixed.wMonth = 12;
  fixed.wDay = 31;
  fixed.wHour = 23;
  fixed.wMinute = 59;
  fixed.wSecond = 58;
  platform::SetSystemTime(fixed);
  SYSTEMTIME got;
  GetSystemTime(&got);
  EXPECT_EQ(got.wYear, 2030);
  EXPECT_EQ(got.wMonth, 12);
  EXPECT_EQ(got.wDay, 31);
  EXPECT_EQ(got.wHour, 23);
  EXPECT_EQ(got.wMinute, 59);
  EXPECT_EQ(got.wSecond, 58);

  platform::SetSystemTime(std::nullopt);
  // Taken before the clock is read, so it is the lower bound.
  const std::time_t before = std::time(nullptr);
  GetSystemTime(&got);
  std::tm utc {};
  // std::tm counts years from 1900 and months from 0: December 2030 would be 130 and 11.
  utc.tm_year = got.wYear - 1900;
  utc.tm_mon = got.wMonth - 1;
  utc.tm_mday = got.wDay;
  utc.tm_hour = got.wHour;
  utc.tm_min = got.wMinute;
  utc.tm_sec = got.wSecond;
  // The host's time in UTC, whatever its time zone (a second may pass).
  const std::time_t read = timegm(&utc);
  EXPECT_GE(read, before);
  EXPECT_LE(read, before + 2);
  GetSystemTime(nullptr);  // tolerated
}

}  // namespace
