/*
 * Drives InternalLog through scripted dialogs to pin how its Mode decides whether a message is
 * dropped, collected, or collected and also shown. Each test queues its answers on a ScriptedUi
 * before the first Add, since Add itself opens the window. The checks then compare the windows
 * shown, the messages kept and the Suppress flag that a ticked box sets on that one log.
 */
#include "foundation/log/InternalLog.h"

#include <gmock/gmock.h>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing_text::S;

namespace {

std::vector<std::string> Texts(const BstrList& list) {
  std::vector<std::string> out;
  for (std::int64_t i = 0; i < list.Count(); ++i) out.push_back(S(list.GetAt(i)));
  return out;
}

}  // namespace

TEST(InternalLog, ModesCollectAndShow) {
  struct Case {
    std::int64_t mode;
    bool collects;
    int shown;
  } cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 3}, {5, false, 0}, {-1, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    platform::ScriptedUi ui;
    // One answer is queued per expected window, so mode 2 gets three and the other modes none.
    for (int i = 0; i < c.shown; ++i) ui.Answer(274, u"OK");
    InternalLog log;
    log.Mode = c.mode;
    for (const char16_t* m : {u"一", u"二", u"三"}) log.Add(m);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(ui.Shown().size(), static_cast<size_t>(c.shown));
    if (c.collects) {
      EXPECT_THAT(Texts(log.GetMessages()), ElementsAre("一", "二", "三"));
      EXPECT_EQ(log.GetMessages().Join(u"\n"), u"一\n二\n三");
    } else {
      EXPECT_EQ(log.GetMessages().Count(), 0);
    }
  }
}

TEST(InternalLog, TickedBoxStopsTheWindowForThisLogOnly) {
  platform::ScriptedUi ui;
  ui.Answer(274, u"OK");
  ui.Answer(274, u"check:388|OK");
  InternalLog log;
  log.Mode = 2;
  for (const char16_t* m : {u"a", u"b", u"c", u"d"}) log.Add(m);
  // The windows for "a" and "b" use both answers; the tick on "b" keeps "c" and "d" from opening
  // one, yet all four are collected.
  EXPECT_EQ(ui.Shown().size(), 2u);
  EXPECT_EQ(log.Suppress, 1);
  EXPECT_EQ(log.GetMessages().Count(), 4);

  InternalLog next;  // the next command shows its messages again
  next.Mode = 2;
  ui.Answer(274, u"close");
  next.Add(u"e");
  // Both logs share this ui, so the count runs on: 2 + 1 = 3.
  EXPECT_EQ(ui.Shown().size(), 3u);
  EXPECT_EQ(next.Suppress, 0);
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(InternalLog, MessageWindow) {
  platform::ScriptedUi ui;
  std::string text;
  // Starts true so that the later check fails if the inspection never runs.
  bool boxTicked = true;
  // The steps run in order on one window, so the box is read before it is ticked.
  ui.Answer(274, {platform::InspectDialog([&](platform::DialogWindow& d) {
                    text = S(GetDlgItemTextBstr(d, 387));
                    boxTicked = IsDlgItemChecked(d, 388);
                  }),
                  platform::PressKey(VK_ESCAPE),  // Esc does not close it
                  platform::CheckItem(388), platform::CloseWindow()});
  InternalLog log;
  log.Mode = 2;
  log.Add(u"行1\r\n行2");
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(text, "行1\r\n行2");
  EXPECT_FALSE(boxTicked);
  EXPECT_EQ(log.Suppress, 1);  // closing the window keeps the box's state
}

TEST(InternalLog, NoWindowKeepsTheMessage) {
  platform::ScriptedUi ui;
  ui.FailWindowCreation(true);
  InternalLog log;
  log.Mode = 2;
  log.Add(u"x");
  EXPECT_EQ(log.GetMessages().Count(), 1);
  // A window that could not be created does not count as a ticked box.
  EXPECT_EQ(log.Suppress, 0);
}
