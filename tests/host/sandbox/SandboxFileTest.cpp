// Tests of the sandbox file that describes the installers' machine.
#include "host/sandbox/SandboxFile.h"

#include <gtest/gtest.h>

namespace {

// Parses sandbox descriptions from strings and checks the resulting machine, or the message when a
// line is wrong. The first test sets the keys in one text and reads back the matching fields. The
// second pairs short texts with their expected error, where an empty error means success.
TEST(SandboxFile, ReadsEverySetting) {
  // The text also varies its form: a byte order mark, a comment, a CRLF ending, a capitalised key,
  // a blank line and two spaces before wow64 must all be accepted.
  const std::string text =
      "\xEF\xBB\xBF# a machine\n"
      "root = drives\r\n"
      "Program = C:\\kit\\setup\\varnoke_install.exe\n"
      "administrator = yes\n"
      "architecture = x86\n"
      "process = explorer.exe\n"
      "process = WINWORD.EXE  wow64\n"
      "\n"
      "word.version = 15.0\n"
      "word.templates = C:\\T\n"
      "word.startup = C:\\S\n"
      "word.wow64 = yes\n"
      "word.listed = no\n"
      "word.fails = defaultfilepath\n"
      "regsvr32 = /opt/regsvr32\n"
      "answer = OK\n"
      "answer = キャンセル\n";
  std::string error;
  const auto box = ParseSandbox(text, "/base", error);
  ASSERT_TRUE(box) << error;
  // A relative root is joined to the base folder passed in: "drives" with "/base" gives
  // "/base/drives".
  EXPECT_EQ(box->root, "/base/drives");
  EXPECT_EQ(box->program, u"C:\\kit\\setup\\varnoke_install.exe");
  EXPECT_TRUE(box->administrator);
  EXPECT_EQ(box->architecture, PROCESSOR_ARCHITECTURE_INTEL);
  ASSERT_EQ(box->processes.size(), 2u);
  // The trailing wow64 is split off as a flag and does not stay in the process name.
  EXPECT_EQ(box->processes[1].exeFile, u"WINWORD.EXE");
  EXPECT_TRUE(box->processes[1].wow64);
  ASSERT_TRUE(box->word);
  EXPECT_EQ(box->word->version, u"15.0");
  EXPECT_EQ(box->word->userTemplatesPath, u"C:\\T");
  EXPECT_EQ(box->word->startupPath, u"C:\\S");
  EXPECT_TRUE(box->word->wow64);
  EXPECT_FALSE(box->word->listed);
  // Matched without regard to case and stored in its standard spelling: the text had
  // "defaultfilepath".
  EXPECT_EQ(box->word->failingCall, u"DefaultFilePath");
  EXPECT_EQ(box->regsvr32, "/opt/regsvr32");
  // Repeated answer lines add up in file order.
  EXPECT_EQ(box->answers, (std::vector<std::u16string>{u"OK", u"キャンセル"}));
}

TEST(SandboxFile, ErrorsNameTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"program = C:\\a.exe\nword = no\n", ""},
      {"program = C:\\a.exe\ncolour = blue\n", "line 2: unknown setting \"colour\""},
      {"program = C:\\a.exe\nadministrator = maybe\n", "line 2: administrator takes yes or no"},
      {"program = C:\\a.exe\narchitecture = mips\n", "line 2: architecture takes x64, x86 or arm64"},
      {"program = C:\\a.exe\n\njust text\n", "line 3: expected \"key = value\""},
      {"program = C:\\a.exe\nword.fails = Everything\n",
       "line 2: word.fails takes Create, Visible, ScreenUpdating, Version, Options, DefaultFilePath, StartupPath or Quit"},
      {"program = installer.exe\n",
       "line 1: program must be a Windows path such as C:\\kit\\setup\\varnoke_install.exe"},
      {"process = wow64\nprogram = C:\\a.exe\n", ""},  // a process may be called so
      {"process =\nprogram = C:\\a.exe\n", "line 1: process needs a name"},
      {"administrator = yes\n", "no program = ... line (the installer's Windows path)"},
      {"", "no program = ... line (the installer's Windows path)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto box = ParseSandbox(c.text, "", error);
    // A result and an error exclude each other: the parser must return a value exactly when the
    // row expects no message.
    EXPECT_EQ(box.has_value(), *c.error == '\0');
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  const auto noWord = ParseSandbox("program = C:\\a.exe\nword = no\n", "", error);
  ASSERT_TRUE(noWord);
  // "word = no" leaves the optional empty, which stands for a machine without Word.
  EXPECT_FALSE(noWord->word);
}

}  // namespace
