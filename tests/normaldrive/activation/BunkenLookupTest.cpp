// The number lookup for a patent document number found at the caret.
#include "normaldrive/activation/BunkenLookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

// The question quotes the name as it was passed, with full-width digits, while the clipboard gets
// the half-width form: 特許第１２３４５６７ becomes 特許第1234567.
TEST(BunkenLookup, YesOpensThePageAndCopiesTheHalfWidthNumber) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // A known earlier content, so the check at the end proves that it was replaced.
  ui.clipboardText = u"before";
  ui.Answer(61000, u"はい");
  BunkenLookup(h.Api(), u"特許第１２３４５６７");
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("msgbox: J-Platpat問合せ - varnoke | カーソル位置から特許文献名「特許第１２３４５６７」"));
  EXPECT_THAT(lines[0], HasSubstr("「特許第1234567」を自動的にクリップボードにコピーします"));
  EXPECT_EQ(lines[1], "shell: open rundll32.exe url.dll,FileProtocolHandler https://www.j-platpat.inpit.go.jp/p0000");
  EXPECT_EQ(ui.clipboardText, u"特許第1234567");
  EXPECT_TRUE(h.events.empty());
}

// An address from the settings is opened only if it is a web address. A file path, a script or a
// file address leads to a refusal message, with no shell call and no copy.
TEST(BunkenLookup, AddressesFromTheSettings) {
  struct Case {
    const char* stored;  // nullptr: no key
    const char* shell;   // the shell line, "" for none
    bool copied;
    const char* refusal;
  } cases[] = {
      {"http://example.jp/lookup", "shell: open rundll32.exe url.dll,FileProtocolHandler http://example.jp/lookup", true, ""},
      {"", "", false, ""},  // an empty address turns the lookup off
      {"file:///C:/Windows/System32/calc.exe", "", false, "ウェブアドレスではないため"},
      {"C:\\tools\\run.bat", "", false, "ウェブアドレスではないため"},
      {"javascript:alert(1)", "", false, "ウェブアドレスではないため"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    KernelHarness h;
    h.SetSetting(u"Option", u"BunkenUrl", U(c.stored));
    platform::ScriptedUi ui;
    ui.Answer(61000, u"はい");
    // A refused address brings a second box after the question, and that one needs an answer of
    // its own.
    if (*c.refusal) ui.Answer(61000, u"OK");
    BunkenLookup(h.Api(), u"特開2005-123456");
    const auto lines = ui.TranscriptLines();
    bool shellSeen = false, refusalSeen = false;
    for (const auto& l : lines) {
      // rfind with position 0 tries the start of the line alone, so this is a test for the prefix.
      if (l.rfind("shell: ", 0) == 0) {
        EXPECT_EQ(l, c.shell);
        shellSeen = true;
      }
      if (*c.refusal && l.find(c.refusal) != std::string::npos) refusalSeen = true;
    }
    // The loop compares a shell line only when there is one. This check catches a missing call,
    // and also one made where none is expected.
    EXPECT_EQ(shellSeen, *c.shell != '\0');
    EXPECT_EQ(refusalSeen, *c.refusal != '\0');
    // The clipboard text is an optional that starts without a value in each row's new ScriptedUi,
    // so having a value means that something was copied.
    EXPECT_EQ(ui.clipboardText.has_value(), c.copied);
    EXPECT_TRUE(ui.Errors().empty());
  }
}

// Answering no ends the lookup after the question: one transcript line, no shell call, and the old
// clipboard content still there.
TEST(BunkenLookup, NoLeavesTheClipboardAlone) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.clipboardText = u"kept";
  ui.Answer(61000, u"いいえ");
  BunkenLookup(h.Api(), u"特開2005-123456");
  EXPECT_EQ(ui.TranscriptLines().size(), 1u);
  EXPECT_EQ(ui.clipboardText, u"kept");
}
