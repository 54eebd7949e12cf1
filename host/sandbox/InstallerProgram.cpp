/*
 * Runs one installer entry point from start to exit status. Arguments are dealt with first, then
 * the sandbox is loaded and applied, the version resource registered and the answering UI built,
 * and only then is the entry called, since it depends on all of these.
 */
#include "host/sandbox/InstallerProgram.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "host/sandbox/SandboxSetup.h"
#include "platform/os/Utf8.h"
#include "platform/ui/AnswerUi.h"
#include "platform/ui/ShellServices.h"


int RunInstallerProgram(const char* programName, const char* purpose, InstallerEntry entry,
                        InstallerVersionRegistration registerVersion, int argc, char** argv) {
  // Searches all the arguments before any is refused, so "--help" wins even after an unknown one.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf("usage: %s [--help]\n"
                  "%s\n"
                  "It runs on the sandbox machine described by the file $VARNOKE_SANDBOX names\n"
                  "(see docs/installers.md) and takes no other argument. Exit status: 0 done,\n"
                  "1 a message box found no answer, 2 a wrong argument or no sandbox.\n",
                  programName, purpose);
      return 0;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "%s: unknown argument: %s (it takes none; --help prints the usage)\n", programName,
                 argv[1]);
    return 2;
  }
  std::string error;
  const auto sandbox = LoadSandboxFromEnvironment(error);
  if (!sandbox) {
    std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
    return 2;
  }
  ApplySandbox(*sandbox, VN_DEFAULT_REGSVR32);
  registerVersion();

  std::istringstream answers;
  {
    std::string lines;
    // One answer per line; the sandbox parser splits its file at newlines, so an answer cannot
    // contain one.
    for (const auto& a : sandbox->answers) lines += platform::Utf16ToUtf8(a) + "\n";
    answers.str(lines);
  }
  const bool terminal = ::isatty(0) != 0;
  // The UI is given the address of the answers stream, which is therefore declared first and
  // destroyed last. Without a terminal on stdin both console pointers are null, leaving the listed
  // answers as the only source.
  platform::AnswerUi ui(&answers, terminal ? &std::cin : nullptr, terminal ? &std::cout : nullptr);
  ui.SetSink([](const platform::TranscriptEntry& e) { std::cout << e.Line() << "\n" << std::flush; });

  const int result = entry(nullptr, nullptr, u"", SW_SHOWNORMAL);
  // A recorded UI error replaces the entry's result, even when that result was 0.
  return ui.Errors().empty() ? result : 1;
}
