// The input-method flush window: shown exactly while the input method is open.
#include "normaldrive/activation/ImeFlushWindow.h"
#include "normaldrive/activation/SplashDmyForIme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FlashImeDummyDialog, ShownOnlyWhileTheInputMethodIsOpen) {
  struct Case {
    bool open;
    const char* composition;
    std::vector<std::string> transcript;
  } cases[] = {
      {false, "", {}},
      {false, "せいぎょ", {}},
      {true, "", {"dialog: 411 -> 0"}},
      {true, "せいぎょ", {"ime: flush せいぎょ", "dialog: 411 -> 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.composition);
    KernelHarness h;
    platform::ScriptedUi ui;  // no answer: the window must end by itself
    ui.ime.open = c.open;
    ui.ime.composition = testing_text::U(c.composition);
    FlashImeDummyDialog(h.Api());
    EXPECT_EQ(ui.TranscriptLines(), c.transcript);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_THAT(h.events, IsEmpty());
  }
}

TEST(CSplashDmyForIme, StaysOnTopAndEndsOnItsFirstTimer) {
  platform::ScriptedUi ui;  // no answer: the window must end by itself
  CSplashDmyForIme dlg;
  dlg.displayTime = 5;
  EXPECT_EQ(dlg.DoModal(), 0);
  EXPECT_TRUE(dlg.topmost);
  EXPECT_TRUE(ui.Errors().empty());
}
