// The classification field: the symbol of the caret's line, the question, the page, the clipboard.
#include "normaldrive/activation/IpcField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

// Drops the heading, blanks and the comma, and turns full-width and small letters into half-width
// capitals. A symbol may stop early, as G and G06F do. A line that breaks the form gives an empty
// result, not the part that was still valid: G06F 17/3 does not become G06F.
TEST(NormalizeIpcLine, Symbols) {
  struct Case {
    const char* line;
    const char* symbol;
  } cases[] = {
      {"G06F 17/30,101", "G06F17/30101"},
      {"【国際特許分類】　Ｇ０６Ｆ　１７／３０", "G06F17/30"},
      {"g06f 17/30", "G06F17/30"},
      {"G06F", "G06F"},
      {"G", "G"},
      {"H01L 21/3065", "H01L21/3065"},
      {"", ""},
      {"J06F 17/30", ""},         // section outside A-H
      {"G06F 07/30", ""},         // main group beginning with 0
      {"G06F 17/3", ""},          // one-digit subgroup
      {"G06F 17/30 G06F 17/40", ""},  // a second symbol on the line
      {"G06F 17/30,10", ""},
      {"G06 17/30", ""},          // a part without the one before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(S(NormalizeIpcLine(U(c.line))), c.symbol);
  }
}

// The symbol is on the line below the heading, and its full-width comma is dropped like a
// half-width one. The question already shows the converted symbol, the same text that goes to the
// clipboard.
TEST(IpcFieldDrive, YesOpensThePageAndCopiesTheSymbol) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"はい");
  h.SetCaretText(U("【国際特許分類】\rＧ０６Ｆ　１７／３０，１０１"), U("\r【発明者】"));
  IpcFieldDrive(h.Api());
  const auto lines = ui.TranscriptLines();
  // Ends the test before lines[0] and lines[1] are read if fewer lines were recorded.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("msgbox: varnoke | 【国際特許分類】の欄で発動されています。"));
  EXPECT_THAT(lines[0], HasSubstr("欄の内容「G06F17/30101」を自動的にクリップボードにコピーします。"));
  EXPECT_EQ(lines[1], "shell: open rundll32.exe url.dll,FileProtocolHandler https://www.j-platpat.inpit.go.jp/p1101");
  EXPECT_EQ(ui.clipboardText, u"G06F17/30101");
  EXPECT_TRUE(h.events.empty());
  EXPECT_EQ(S(h.Status()), "");
}

// An empty stored address falls back to the built-in page here, unlike the document lookup, where
// it turns the lookup off.
TEST(IpcFieldDrive, AddressesAndAnswers) {
  struct Case {
    const char* line;
    const char* stored;   // nullptr: no key
    const char* answer;
    const char* shell;    // "" for no shell request
    // Opening and copying are separate: for なし there is no symbol to copy, yet the page still
    // opens. A refused address prevents both.
    bool copied;
  } cases[] = {
      {"【国際特許分類】G06F", "", "はい", "https://www.j-platpat.inpit.go.jp/p1101", true},  // empty: built-in
      {"【国際特許分類】G06F", "https://ipc.example/x", "はい", "https://ipc.example/x", true},
      {"【国際特許分類】G06F", "\\\\server\\share\\x.exe", "はい", "", false},  // refused
      {"【国際特許分類】G06F", nullptr, "いいえ", "", false},
      {"【国際特許分類】なし", nullptr, "はい", "https://www.j-platpat.inpit.go.jp/p1101", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    KernelHarness h;
    if (c.stored) h.SetSetting(u"Option", u"IpcUrl2", U(c.stored));
    platform::ScriptedUi ui;
    ui.Answer(61000, U(c.answer));
    // Queues the answer for the refusal box. The null test has to come first because U reads the
    // string. The last test leaves out the empty address, which does not begin with http either
    // but is not refused.
    if (c.stored && U(c.stored).find(u"http") != 0 && *c.stored) ui.Answer(61000, u"OK");
    h.SetCaretText(U(c.line), u"");
    IpcFieldDrive(h.Api());
    std::string shell;
    // Stays empty when no shell line appears, so the single comparison below covers the rows with
    // and without a call.
    for (const auto& l : ui.TranscriptLines()) {
      if (l.rfind("shell: ", 0) == 0) shell = l;
    }
    EXPECT_EQ(shell, *c.shell ? std::string("shell: open rundll32.exe url.dll,FileProtocolHandler ") + c.shell : "");
    EXPECT_EQ(ui.clipboardText.has_value(), c.copied);
    EXPECT_TRUE(ui.Errors().empty());
  }
}

// This entry asks and opens the page without reading a line from the document, so there is no
// symbol and the clipboard stays unset.
TEST(OpenIpcSearchPage, AsksThenOpens) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"はい");
  OpenIpcSearchPage(h.Api());
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("J-PlatPatに接続して、IPCサーチページを表示しますか？"));
  EXPECT_THAT(lines[1], HasSubstr("shell: open rundll32.exe"));
  EXPECT_FALSE(ui.clipboardText.has_value());
}
