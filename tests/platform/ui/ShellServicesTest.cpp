/*
 * Runs the Win32-style calls for help, shell, clipboard, file dialogs and input method against a
 * ScriptedUi that each test creates before its first call. The calls are never handed that object,
 * yet they read their state and answers from it and leave transcript lines in it. File dialog
 * answers are queued beforehand and used up in order.
 */
#include "platform/ui/ShellServices.h"

#include <gtest/gtest.h>

#include "platform/ui/FileDialog.h"
#include "platform/ui/ScriptedUi.h"

using namespace platform;

TEST(ShellServices, RecordHelpShellAndClipboard) {
  ScriptedUi ui;
  HtmlHelpW(nullptr, u"C:\\t\\vnktHelp.chm", HH_HELP_CONTEXT, 10373);
  EXPECT_EQ(ShellExecuteW(nullptr, u"open", u"C:\\t\\a.html", u"", u"", SW_SHOWNORMAL), 42);
  // An ASSERT, because the steps below mean nothing unless the clipboard is open. Every successful
  // open needs its close, since a second open fails even for the same caller.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));  // already open
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_TRUE(SetClipboardUnicodeText(u"特開2020-1"));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(ui.clipboardText, std::u16string(u"特開2020-1"));
  // Of the clipboard calls only the setting of text leaves a line; opening, emptying and closing
  // leave none. The empty shell parameters and folder do not show either.
  const std::vector<std::string> expected = {"help: C:\\t\\vnktHelp.chm#10373",
                                             "shell: open C:\\t\\a.html",
                                             "clipboard: 特開2020-1"};
  EXPECT_EQ(ui.TranscriptLines(), expected);
}

TEST(ShellServices, ClipboardHeldElsewhereCannotBeWritten) {
  ScriptedUi ui;
  ui.clipboardText = u"old";
  // Stands for another program holding the clipboard: opening fails, so the write must fail too
  // and leave "old" in place.
  ui.clipboardLocked = true;
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_FALSE(SetClipboardUnicodeText(u"new"));
  EXPECT_EQ(ui.clipboardText, std::u16string(u"old"));
  EXPECT_EQ(GetClipboardUnicodeText(), std::nullopt);  // not open
}

TEST(ShellServices, ClipboardIsReadOnlyWhileOpen) {
  ScriptedUi ui;
  EXPECT_EQ(GetClipboardUnicodeText(), std::nullopt);
  ui.clipboardText = u"図１";
  EXPECT_EQ(GetClipboardUnicodeText(), std::nullopt);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(GetClipboardUnicodeText(), std::u16string(u"図１"));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(ui.TranscriptLines().empty());  // reading records nothing
}

TEST(FileDialog, AnswersAndCallsTheHookFirst) {
  ScriptedUi ui;
  ui.AnswerFileDialog(u"C:\\doc\\a.vnopt");
  ui.AnswerFileDialog(std::nullopt);
  // Static, so that the hook below can count without capturing anything.
  static int hookCalls = 0;
  OPENFILENAMEW ofn;
  ofn.title = u"開く";
  ofn.initialDir = u"C:\\doc";
  ofn.file = u"案.vnopt";
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs. As a plain pointer the string would end at the first one
  // and only the first label would remain; the transcript shows the separators as bars.
  ofn.filter = u"選択肢 (*.vnopt)\0*.vnopt\0すべて\0*.*\0\0"s;
  ofn.hook = [](HWND, unsigned msg, std::uintptr_t, std::intptr_t lParam) -> std::uintptr_t {
    // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY.
    if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE)
      ++hookCalls;
    return 0;
  };
  EXPECT_TRUE(GetOpenFileNameW(ofn));
  EXPECT_EQ(ofn.file, u"C:\\doc\\a.vnopt");
  // The same record is used again, so the save dialog offers the path that the open dialog wrote
  // into it.
  EXPECT_FALSE(GetSaveFileNameW(ofn));
  EXPECT_EQ(hookCalls, 2);
  // Each line shows what the dialog offered before its answer.
  EXPECT_EQ(ui.TranscriptLines()[0],
            "filedialog: open 開く (folder \"C:\\doc\", name \"案.vnopt\", filter \"選択肢 (*.vnopt)|*.vnopt|すべて|*.*\")"
            " -> C:\\doc\\a.vnopt (at 160,90)");
  EXPECT_EQ(ui.TranscriptLines()[1],
            "filedialog: save 開く (folder \"C:\\doc\", name \"C:\\doc\\a.vnopt\", filter \"選択肢 (*.vnopt)|*.vnopt|すべて|*.*\")"
            " -> cancel (at 160,90)");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(FileDialog, ANameWithoutExtensionGetsTheDefaultOne) {
  struct Case {
    const char16_t* answer;
    const char16_t* defExt;
    const char16_t* path;
  } cases[] = {
      {u"C:\\doc\\a", u"vnopt", u"C:\\doc\\a.vnopt"},
      {u"C:\\doc\\a.txt", u"vnopt", u"C:\\doc\\a.txt"},
      {u"C:\\doc.d\\a", u"txt", u"C:\\doc.d\\a.txt"},  // a point in a folder name is no extension
      {u"C:\\doc\\a", u"", u"C:\\doc\\a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ScriptedUi ui;
    ui.AnswerFileDialog(std::u16string(c.answer));
    OPENFILENAMEW ofn;
    // The extension is given without its point: "a" with "vnopt" becomes "a.vnopt".
    ofn.defExt = c.defExt;
    EXPECT_TRUE(GetSaveFileNameW(ofn));
    EXPECT_EQ(ofn.file, c.path);
  }
}

TEST(ShellServices, InputMethodDetachAndFlush) {
  ScriptedUi ui;
  Control edit;
  ImmAssociateContext(&edit, nullptr);
  EXPECT_TRUE(edit.imeDetached);
  ImmFlushComposition();  // nothing composed: nothing recorded
  ui.ime.open = true;
  ui.ime.composition = u"ふごう";
  // This flush empties the composition and records the text it held.
  ImmFlushComposition();
  EXPECT_TRUE(ui.ime.composition.empty());
  EXPECT_EQ(ui.TranscriptLines(), std::vector<std::string>{"ime: flush ふごう"});
}
