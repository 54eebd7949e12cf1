// Tests of time stamps, day numbers and era dates, with the clock fixed.
#include "foundation/store/DateTimeStamp.h"

#include <gtest/gtest.h>

#include "foundation/store/DayNumber.h"
#include "platform/os/LocalTime.h"
#include "StoreTestSupport.h"

namespace {

using store_test::S;

// Builds a time from plain integers, narrowing each to the 16-bit field, so the tables below stay
// readable.
SYSTEMTIME At(int y, int mo, int d, int h, int mi, int s, int ms) {
  SYSTEMTIME t;
  t.wYear = static_cast<std::uint16_t>(y);
  t.wMonth = static_cast<std::uint16_t>(mo);
  t.wDay = static_cast<std::uint16_t>(d);
  t.wHour = static_cast<std::uint16_t>(h);
  t.wMinute = static_cast<std::uint16_t>(mi);
  t.wSecond = static_cast<std::uint16_t>(s);
  t.wMilliseconds = static_cast<std::uint16_t>(ms);
  return t;
}

class FixedClock : public ::testing::Test {
 protected:
  // The fixed time is shared by the whole process, so it is cleared after each test, even a failed
  // one; otherwise later tests would run on it.
  void TearDown() override { platform::SetLocalTime(std::nullopt); }
};

TEST_F(FixedClock, StampTextFromLocalTime) {
  const struct {
    SYSTEMTIME now;
    const char* text;
  } cases[] = {
      {At(2024, 3, 5, 9, 8, 7, 6), "20240305-090807.006"},
      {At(2024, 3, 5, 0, 0, 0, 0), "20240305-000000.000"},
      {At(2000, 2, 29, 23, 59, 59, 999), "20000229-235959.999"},
      {At(1970, 1, 1, 12, 0, 0, 0), "19700101-120000.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Must come before SetNowLocal, which takes the time at the moment of the call.
    platform::SetLocalTime(c.now);
    DateTimeStamp stamp;
    stamp.SetNowLocal();
    EXPECT_EQ(S(stamp.ToText()), c.text);
  }
  // A stamp that was never set gives empty text, not a date of zeros.
  EXPECT_EQ(S(DateTimeStamp().ToText()), "");
}

TEST(DateTimeStamp, FormatsMilliseconds) {
  // 12 hours are 43200000 ms, 34 minutes 2040000 and 56 seconds 56000; with 789 they make
  // 45296789. TimeToMs below goes the other way.
  EXPECT_EQ(S(FormatMsAsTimeText(45296789)), "123456.789");
  EXPECT_EQ(S(FormatMsAsTimeText(5)), "000000.005");
  EXPECT_EQ(TimeToMs(12, 34, 56, 789), 45296789);
}

TEST_F(FixedClock, TodayDayNumberIgnoresTimeOfDay) {
  platform::SetLocalTime(At(2019, 5, 1, 0, 0, 0, 0));
  EXPECT_EQ(TodayDayNumber(), 8016);
  // The last millisecond of the day must give the same number as its midnight.
  platform::SetLocalTime(At(2019, 5, 1, 23, 59, 59, 999));
  EXPECT_EQ(TodayDayNumber(), 8016);
  platform::SetLocalTime(At(2024, 3, 5, 9, 0, 0, 0));
  EXPECT_EQ(S(FormatDayNumber(TodayDayNumber())), "令和6年3月5日");
}

TEST(DayNumber, FormatsEraDates) {
  const struct {
    std::int64_t day;
    // Day 1 is 21 May 1997. Days 8015 and 8016 lie on either side of the era change, and 366 days
    // after the latter is again 1 May because 2020 has a leap day. Zero and negative numbers give
    // a message instead of a date.
    const char* text;
  } cases[] = {
      {8016, "令和1年5月1日"},
      {8015, "平成31年4月30日"},
      {1, "平成9年5月21日"},
      {956, "平成12年1月1日"},   // 2000-01-01
      {1015, "平成12年2月29日"},  // leap day
      {8016 + 366, "令和2年5月1日"},
      {0, "■日付不明(0又はマイナスの値)"},
      {-5, "■日付不明(0又はマイナスの値)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(S(FormatDayNumber(c.day)), c.text);
  }
}

}  // namespace
