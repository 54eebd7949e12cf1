// Tests of the clock that tests can fix.
#include "platform/os/LocalTime.h"

#include <gtest/gtest.h>

namespace {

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
  EXPECT_GE(got.wYear, 2024);
  EXPECT_GE(got.wMonth, 1);
  EXPECT_LE(got.wMonth, 12);
  GetLocalTime(nullptr);  // tolerated
}

}  // namespace
