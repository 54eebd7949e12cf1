#include "host/sandbox/InstallerProgram.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "host/sandbox/SandboxSetup.h"
#include "installers/shared/ProgramVersion.h"
#include "platform/os/Utf8.h"
#include "platform/ui/AnswerUi.h"
#include "platform/ui/ShellServices.h"


int RunInstallerProgram(const char* programName, InstallerEntry entry) {
  std::string error;
  const auto sandbox = LoadSandboxFromEnvironment(error);
  if (!sandbox) {
    std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
    return 2;
  }
  ApplySandbox(*sandbox, VN_DEFAULT_REGSVR32);
  RegisterInstallerVersionResource();

  std::istringstream answers;
  {
    std::string lines;
    for (const auto& a : sandbox->answers) lines += platform::Utf16ToUtf8(a) + "\n";
    answers.str(lines);
  }
  const bool terminal = ::isatty(0) != 0;
  platform::AnswerUi ui(&answers, terminal ? &std::cin : nullptr, terminal ? &std::cout : nullptr);
  ui.SetSink([](const platform::TranscriptEntry& e) { std::cout << e.Line() << "\n" << std::flush; });

  const int result = entry(nullptr, nullptr, u"", SW_SHOWNORMAL);
  return ui.Errors().empty() ? result : 1;
}
