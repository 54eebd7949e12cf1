/*
 * Checks that a debug log reaches the disk under a name built from the clock, that the user is
 * asked whether to open it, and that the log switch is saved only when it changes. Each test
 * builds a KernelHarness for folders and settings and a ScriptedUi that holds the answers, which
 * must be queued before the call that opens the box or dialog. The log tests also fix the clock
 * first, because the file name depends on it. Results are read from the UI transcript and from the
 * files themselves.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "kernel/frame/DebugLog.h"
#include "foundation/ui/DialogControls.h"
#include "platform/os/LocalTime.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// Holds the time at 2026-05-09 08:07:06.045, which gives the name part 20260509-080706-045. The
// single-digit values and the 45 milliseconds show that each part is padded with zeros.
struct FixedClock {
  FixedClock() {
    SYSTEMTIME t;
    t.wYear = 2026;
    t.wMonth = 5;
    t.wDay = 9;
    t.wHour = 8;
    t.wMinute = 7;
    t.wSecond = 6;
    t.wMilliseconds = 45;
    platform::SetLocalTime(t);
  }
  // Removes the fixed time even when an assertion ends the test early, so it can't reach the next
  // test.
  ~FixedClock() { platform::SetLocalTime(std::nullopt); }
};

// Binary mode keeps the byte order mark and line ends as written. A file that can't be opened
// reads as empty.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opens the settings file anew, so it sees what was saved to disk. The default "(none)" tells a
// missing key from a stored value.
std::string Setting(KernelHarness& h) {
  CIniFile ini(h.SettingsPath());
  return S(ini.GetString(u"InternalLog", u"LogSwitch", u"(none)"));
}

}  // namespace

TEST(DebugLog, WritesTheFileAndOffersToOpenIt) {
  FixedClock clock;
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"はい");
  EXPECT_TRUE(WriteDebugLogFile(h.Api(), u"一\n二", u"FugouTableCreate"));
  EXPECT_TRUE(ui.Errors().empty());
  // C:\dot is the folder C/dot under the harness root. The text is UTF-8 behind a byte order mark,
  // and its line feed isn't turned into CR LF.
  EXPECT_EQ(ReadFile(h.Root() / "C" / "dot" / "vnkt_DebugLog_20260509-080706-045.txt"), "\xEF\xBB\xBF一\n二");
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("FugouTableCreate"));
  EXPECT_THAT(lines[0], HasSubstr("ログテキストを以下のファイル名で出力しました。 / "
                                  "C:\\dot\\vnkt_DebugLog_20260509-080706-045.txt / すぐに閲覧しますか？"));
  EXPECT_EQ(lines[1], "shell: open C:\\dot\\vnkt_DebugLog_20260509-080706-045.txt");
}

TEST(DebugLog, NoOpensNothing) {
  FixedClock clock;
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"いいえ");
  EXPECT_TRUE(WriteDebugLogFile(h.Api(), u"x", u"c"));
  // The question is the single entry; opening the file would have added a "shell:" line.
  EXPECT_EQ(ui.TranscriptLines().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(h.Root() / "C" / "dot" / "vnkt_DebugLog_20260509-080706-045.txt"));
}

// A file that cannot be written is reported as such, never as written.
TEST(DebugLog, FailedWriteIsReported) {
  FixedClock clock;
  KernelHarness h;
  platform::Bstr missing(u"C:\\no\\such\\folder");
  // Pointing the output at a folder that doesn't exist makes the write fail.
  h.Object().put_DotFolder(missing.Get());
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  EXPECT_FALSE(WriteDebugLogFile(h.Api(), u"x", u"c"));
  EXPECT_TRUE(ui.Errors().empty());
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("出力できませんでした"));
  // The failure text must not also contain the success wording, which would mislead the user about
  // a file that isn't there.
  EXPECT_THAT(lines[0], testing::Not(HasSubstr("出力しました")));
}

TEST(DebugLog, SwitchDialog) {
  using platform::ClickId;
  using platform::SelectIndex;
  struct Case {
    const char* stored;  // "" leaves the key out
    std::vector<platform::DialogStep> answer;
    // -1 is what stays in `shown` if the dialog never opens. A stored value outside the list, such
    // as 5, is shown as index 0, and OK then saves 0.
    int shownIndex;
    const char* after;  // "(none)": never written
  } cases[] = {
      {"", {SelectIndex(386, 2), ClickId(IDOK)}, 0, "2"},
      {"", {ClickId(IDOK)}, 0, "(none)"},                        // unchanged: nothing written
      {"5", {ClickId(IDOK)}, 0, "0"},                            // differs from the stored 5
      {"2", {SelectIndex(386, 0), ClickId(IDCANCEL)}, 2, "2"},   // Cancel writes nothing
      {"1", {SelectIndex(386, 2), platform::CloseWindow()}, 1, "1"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored);
    KernelHarness h;
    // An empty `stored` leaves the key absent, so the dialog has to fall back on its default.
    if (*c.stored) h.SetSetting(u"InternalLog", u"LogSwitch", U(c.stored));
    platform::ScriptedUi ui;
    int shown = -1;
    // Put in front of the case's own steps so that it reads the selection the dialog opened with,
    // before SelectIndex changes it.
    c.answer.insert(c.answer.begin(), platform::InspectDialog([&](platform::DialogWindow& d) {
                      shown = GetComboCurSel(d, 386);
                    }));
    ui.Answer(273, c.answer);
    InternalLogSwitchDialog(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(shown, c.shownIndex);
    EXPECT_EQ(Setting(h), c.after);
  }
}
