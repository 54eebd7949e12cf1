// The pause that lets a changed window repaint: as long as the backend asks for, none on this headless layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/os/TickCount.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiBackend.h"

namespace {

// Pauses measured on the fixed tick count: a real Sleep would move it by its milliseconds.
std::uint32_t PausedMs(std::uint32_t usual) {
  platform::SetTickCount(0);
  platform::PauseForRepaint(usual);
  const std::uint32_t paused = GetTickCount();
  platform::SetTickCount(std::nullopt);
  return paused;
}

}  // namespace

TEST(RepaintPause, HeadlessWindowsNeedNoneAndABackendThatAsksGetsItsTime) {
  // The built-in backend, which makes no windows at all.
  EXPECT_EQ(PausedMs(100), 0u);
  platform::ScriptedUi ui;
  EXPECT_EQ(PausedMs(10), 0u);
  EXPECT_EQ(PausedMs(100), 0u);
  ui.PauseForRepaints(true);
  EXPECT_EQ(PausedMs(10), 10u);
  EXPECT_EQ(PausedMs(50), 50u);
  {
    // The innermost backend decides.
    platform::ScriptedUi inner;
    EXPECT_EQ(PausedMs(50), 0u);
  }
  EXPECT_EQ(PausedMs(50), 50u);
}
