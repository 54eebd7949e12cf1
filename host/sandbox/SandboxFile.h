// host/sandbox/SandboxFile.h - the sandbox file: the simulated Windows machine
// an installer program runs on here.
//
// The installers ignore their command line and learn everything from the
// system: their own path, the running processes, their rights, the processor,
// Word's answers, and the user's answers to their message boxes. Run here,
// that system is described by a sandbox file (named by the environment
// variable VARNOKE_SANDBOX), UTF-8, one setting a line:
//
//   # comment lines and blank lines are skipped
//   root = sandbox-drives              host folder of the drives (relative to this file);
//                                      default: $VN_FS_ROOT or the per-user default
//   program = C:\kit\setup\varnoke_install.exe     the program's Windows path (required)
//   administrator = yes                started with "管理者として実行" (default no)
//   architecture = x64                 x64, x86 or arm64 (default x64)
//   process = explorer.exe             a running process (repeatable); "NAME wow64"
//                                      for one under WOW64
//   word = yes                         Word is installed (default yes); "no": not
//   word.version = 16.0                Application.Version (default 16.0)
//   word.templates = C:\Users\u\AppData\Roaming\Microsoft\Templates
//   word.startup = C:\Users\u\AppData\Roaming\Microsoft\Word\STARTUP
//   word.wow64 = no                    Word runs under WOW64 (a 32-bit Word)
//   word.listed = yes                  Word's process shows in process snapshots
//   word.fails = Version               the automation call that fails (Create,
//                                      Visible, ScreenUpdating, Version, Options,
//                                      DefaultFilePath, StartupPath, Quit)
//   regsvr32 = /path/to/regsvr32       the host program "regsvr32" starts
//                                      (default: the one built with the installers)
//   answer = OK                        the next message box's answer (repeatable,
//                                      in order; the answer-line grammar of
//                                      docs/dialogs.md)
//
// Keys are compared without regard to ASCII case; blanks around keys and
// values are dropped. A line that is not a comment, blank or a known key with
// a valid value is an error, reported with its line number; nothing of a
// file with an error is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Processes.h"
#include "platform/ui/WordAnswers.h"

struct Sandbox {
  std::string root;               ///< host folder of the drives; "" keeps the default
  std::u16string program;         ///< the program's Windows path
  bool administrator = false;
  WORD architecture = PROCESSOR_ARCHITECTURE_AMD64;
  std::vector<platform::ProcessRecord> processes;
  std::optional<platform::WordAnswers> word = platform::WordAnswers{};
  std::string regsvr32;           ///< "" keeps the default
  std::vector<std::u16string> answers;
};

/// Parses a sandbox file's text. `baseFolder` (a host folder) resolves a
/// relative root or regsvr32 path. On an error returns std::nullopt and sets
/// `error` to "line N: what is wrong".
[[nodiscard]] std::optional<Sandbox> ParseSandbox(std::string_view text, const std::string& baseFolder,
                                                  std::string& error);
