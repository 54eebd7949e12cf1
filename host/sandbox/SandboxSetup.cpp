/*
 * Connects a sandbox description to the platform layer. LoadSandboxFromEnvironment finds, reads
 * and parses the file, and ApplySandbox pushes the result into process-wide platform settings, so
 * it has to run before the code that queries them.
 */
#include "host/sandbox/SandboxSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/com/WordStandIn.h"
#include "platform/os/FileSystem.h"
#include "platform/os/ProcessStart.h"
#include "platform/os/ProgramPath.h"
#include "platform/os/Security.h"

void ApplySandbox(const Sandbox& sandbox, const std::string& defaultRegsvr32) {
  if (!sandbox.root.empty()) platform::SetFileSystemRoot(sandbox.root);
  platform::SetProgramPath(sandbox.program);
  platform::SetRunningAsAdministrator(sandbox.administrator);
  platform::SetNativeArchitecture(sandbox.architecture);
  platform::SetProcesses(sandbox.processes);
  platform::SetWordAnswers(sandbox.word);
  platform::InstallWordStandIn();
  platform::SetSystemProgram(u"regsvr32", sandbox.regsvr32.empty() ? defaultRegsvr32 : sandbox.regsvr32);
}

std::optional<Sandbox> LoadSandboxFromEnvironment(std::string& error) {
  const char* name = std::getenv("VARNOKE_SANDBOX");
  // An empty variable is treated like an unset one.
  if (name == nullptr || *name == '\0') {
    error = "VARNOKE_SANDBOX names no sandbox file (the machine the installer runs on; see docs/installers.md)";
    return std::nullopt;
  }
  // Binary mode hands the parser the bytes unchanged; it deals with CR and the byte order mark
  // itself.
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    error = std::string("cannot read the sandbox file ") + name;
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Made absolute first because a bare name such as "box.txt" has an empty parent path; this way
  // its base is the current folder.
  const std::string base = std::filesystem::absolute(std::filesystem::path(name)).parent_path().string();
  std::string problem;
  auto sandbox = ParseSandbox(bytes.str(), base, problem);
  if (!sandbox) error = std::string(name) + ": " + problem;
  return sandbox;
}
