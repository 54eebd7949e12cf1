// Tests of the tick count and the pause that tests can fix.
#include "platform/os/TickCount.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct FixedTicks {
  explicit FixedTicks(std::uint32_t at) { platform::SetTickCount(at); }
  ~FixedTicks() { platform::SetTickCount(std::nullopt); }
};

TEST(TickCount, FixedCountStandsStillAndPausesMoveItOnWithoutWaiting) {
  const auto start = std::chrono::steady_clock::now();
  {
    FixedTicks ticks(0xFFFFFFF0u);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    Sleep(10'000);  // would take ten seconds on the real clock
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u + 10'000u);  // wrapped as a 32-bit count does
    Sleep(0);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u + 10'000u);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(TickCount, ReleasedCountFollowsTheClockAndPausesWait) {
  platform::SetTickCount(5);
  platform::SetTickCount(std::nullopt);
  const std::uint32_t before = GetTickCount();
  const auto start = std::chrono::steady_clock::now();
  Sleep(20);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  EXPECT_GE(static_cast<std::uint32_t>(GetTickCount() - before), 19u);  // ms truncation
}

}  // namespace
