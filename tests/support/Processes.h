// tests/support/Processes.h - programs of the build run as processes of their own, side by side.
//
//   const pid_t a = StartProgram({VnwordProgram(), "--root", root, "--save", out, doc});
//   const pid_t b = StartProgram({...});
//   EXPECT_EQ(ExitCodeOf(a), 0);
//   EXPECT_EQ(ExitCodeOf(b), 0);
//
// The children inherit the environment (the registry file a test set) and
// write their output to /dev/null.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

/// The vnword program of this build.
inline std::string VnwordProgram() { return std::string(VN_BINARY_DIR) + "/host/vnword/vnword"; }

/// The texts as an argument vector for exec and spawn (null at the end);
/// it points into `texts`, which must outlive it.
inline std::vector<char*> ArgumentVector(const std::vector<std::string>& texts) {
  std::vector<char*> vector;
  for (const std::string& t : texts) vector.push_back(const_cast<char*>(t.c_str()));
  vector.push_back(nullptr);
  return vector;
}

/// Starts `args[0]` with the arguments; -1 when it could not be started.
inline pid_t StartProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv = ArgumentVector(args);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? pid : -1;
}

/// Waits for the process; its exit code, or -1 when it did not exit (a signal).
inline int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
