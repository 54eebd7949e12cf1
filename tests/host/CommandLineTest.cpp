// tests/host/CommandLineTest.cpp - vnword's arguments and script files.
#include "host/vnword/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(CommandLine, StepsKeepTheirOrder) {
  std::string error;
  auto cl = ParseCommandLine({"--dot", "D:\\tpl", "--caret-after", "本体", "--nth", "2", "--drive",
                              "101", "--pick", "2", "--select", "3:5", "--drive", "103", "doc.txt",
                              "--save", "out.txt"},
                             error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->document, "doc.txt");
  EXPECT_EQ(cl->dotFolder, "D:\\tpl");
  // Six steps come from eight options: --dot sets a field of the result, and --nth only completes
  // the --caret-after before it.
  ASSERT_EQ(cl->steps.size(), 6u);
  EXPECT_EQ(cl->steps[0].kind, StepKind::CaretAfter);
  // number2 depends on the kind of step: here it is the occurrence from --nth, while for --select
  // 3:5 it is the end, 5.
  EXPECT_EQ(cl->steps[0].number2, 2);
  EXPECT_EQ(cl->steps[1].number, 101);
  // The value of --pick stays text even when it is all digits.
  EXPECT_EQ(cl->steps[2].text, "2");
  EXPECT_EQ(cl->steps[3].number2, 5);
  EXPECT_EQ(cl->steps[5].kind, StepKind::Save);
}

TEST(CommandLine, WrongArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{}, "no document"},
      {{"a.txt", "b.txt"}, "more than one document"},
      {{"a.txt", "--drive"}, "--drive needs a value"},
      {{"a.txt", "--drive", "1O1"}, "needs a number"},
      {{"a.txt", "--select", "5:3"}, "START:END"},
      {{"a.txt", "--revision", "del:5"}, "--revision needs ins:START:END"},
      {{"a.txt", "--revision", "fmt:1:2"}, "--revision needs ins:START:END"},
      {{"a.txt", "--revision", "del:5:3"}, "--revision needs ins:START:END"},
      {{"a.txt", "--revision", "ins:-1:3"}, "--revision needs ins:START:END"},
      {{"a.txt", "--caret", "-1"}, "--caret"},
      {{"a.txt", "--nth", "2"}, "must follow --caret-after"},
      {{"a.txt", "--colour"}, "unknown option --colour"},
      {{"a.txt", "--script", "/nonexistent/s.txt"}, "cannot read script"},
      {{"a.txt", "--script", "/"}, "it is a folder"},
      {{"a.txt", "--drive", "4294967397"}, "32-bit"},
      {{"a.txt", "--drive", "-2147483649"}, "32-bit"},
      {{"a.txt", "--word-version", "4294969312"}, "32-bit"},
      {{"a.txt", "--ime", "open"}, "--ime needs on, off or on:TEXT"},
      {{"a.txt", "--encoding", "latin1"}, "--encoding needs utf-8 or cp932"},
  };
  // The drive value 1O1 has a letter O in the middle. The large values would turn into plausible
  // ones if cut to 32 bits: 4294967397 is 2^32 + 101 and 4294969312 is 2^32 + 2016, so they must
  // be refused and not wrapped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(ParseCommandLine({"--version"}, error)) << "--version needs no document";
  const auto help = ParseCommandLine({"-h"}, error);
  ASSERT_TRUE(help) << "-h needs no document";
  EXPECT_TRUE(help->help);
  // Both ends of the 32-bit range are still valid; the refused -2147483649 above is just one below
  // the lower end.
  const auto limits = ParseCommandLine({"a.txt", "--drive", "2147483647", "--drive", "-2147483648"}, error);
  ASSERT_TRUE(limits) << error;
  EXPECT_EQ(limits->steps[1].number, -2147483648LL);
}

TEST(CommandLine, ScriptLinesAreStepsInPlace) {
  // The process id keeps test runs at the same time from writing to each other's script.
  const auto path = std::filesystem::temp_directory_path() / ("vnword-script-test-" + std::to_string(getpid()) + ".txt");
  {
    // The inner block closes the stream, so the text is on disk before the parser opens the file.
    std::ofstream out(path);
    out << "\xEF\xBB\xBF# comment\r\n--caret 4\r\ndrive 101\n\npick A  (&J)\nnth 3\n";
  }
  std::string error;
  EXPECT_FALSE(ParseCommandLine({"d.txt", "--script", path.string()}, error));
  EXPECT_NE(error.find(":6:"), std::string::npos) << error;

  {
    std::ofstream out(path);
    out << "--caret 4\r\ndrive 101\npick A  (&J)\n";
  }
  // The script's three steps take the place of --script between the two drives: 103, caret 4, 101,
  // pick, 105.
  auto cl = ParseCommandLine({"d.txt", "--drive", "103", "--script", path.string(), "--drive", "105"},
                             error);
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the file
  // behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(cl) << error;
  ASSERT_EQ(cl->steps.size(), 5u);
  EXPECT_EQ(cl->steps[0].number, 103);
  EXPECT_EQ(cl->steps[1].number, 4);
  // Only the first space separates the command from its value; the two spaces inside the value are
  // kept.
  EXPECT_EQ(cl->steps[3].text, "A  (&J)");
  EXPECT_EQ(cl->steps[4].number, 105);
}

}  // namespace
