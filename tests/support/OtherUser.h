// tests/support/OtherUser.h - code and programs run as another user of the machine, in a child process.
//
// Tests of what one user may do to another's files run the code under test
// as a user of their own (any uid will do, none needs to exist), which only
// root may become; elsewhere they skip:
//
//   if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
//   const int code = RunAs(kVictim, [&] { return writer.Open(path) ? 0 : 1; });
//   const ProgramRun run = RunProgramAs(kVictim, {VnwordProgram(), ...});
//   const ProgramRun bare = RunProgramWithEnvironmentAs(kVictim, {VnwordProgram(), ...}, {"PATH=/bin"});
//
// The umask of the child is a parameter too (root runs as itself with
// {0, 0}). Children of a process with threads other than the test's own must
// not run library code that locks: use these from single-threaded tests.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Processes.h"

struct UserIds {
  uid_t uid;
  gid_t gid;
};

/// Two users who are neither root nor each other.
inline constexpr UserIds kAttacker{60001, 60001};
inline constexpr UserIds kVictim{60002, 60002};
inline constexpr UserIds kRoot{0, 0};

inline constexpr char kNeedsRoot[] =
    "acting as another user needs root with the rights to give files away and to change users";

/// In a child: takes the user's ids (no supplementary groups) and the umask.
inline bool BecomeUser(UserIds ids, mode_t mask) {
  ::umask(mask);
  if (ids.uid == ::geteuid() && ids.gid == ::getegid()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setresgid(ids.gid, ids.gid, ids.gid) == 0 &&
         ::setresuid(ids.uid, ids.uid, ids.uid) == 0;
}

/// Runs `body` as the user in a forked child; its result as the exit code
/// (0..125), 126 when the user could not be taken, -1 when the child died.
inline int RunAs(UserIds ids, const std::function<int()>& body, mode_t mask = 022) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(BecomeUser(ids, mask) ? body() : 126);
  return ExitCodeOf(child);
}

/// Whether this process may give a file to another user and run a child as
/// one (root, in a container that leaves it those rights).
inline bool CanActAsOtherUsers() {
  static const bool can = [] {
    if (::geteuid() != 0) return false;
    char name[] = "/tmp/vn-owner-probe-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return false;
    const bool chowned = ::fchown(fd, kVictim.uid, kVictim.gid) == 0;
    ::close(fd);
    ::unlink(name);
    return chowned && RunAs(kVictim, [] { return 0; }) == 0;
  }();
  return can;
}

struct ProgramRun {
  int code = -1;  ///< the exit code; -1 when it did not exit
  std::string out, err;
};

/// Runs the program `args[0]` as the user, with the environment
/// `environment` ("NAME=value" each), and gives what it printed.
inline ProgramRun RunProgramWithEnvironmentAs(UserIds ids, const std::vector<std::string>& args,
                                              const std::vector<std::string>& environment, mode_t mask = 022) {
  ProgramRun run;
  char outName[] = "/tmp/vn-run-out-XXXXXX";
  char errName[] = "/tmp/vn-run-err-XXXXXX";
  const int out = ::mkstemp(outName);
  const int err = ::mkstemp(errName);
  if (out >= 0 && err >= 0) {
    std::vector<char*> argv = ArgumentVector(args);
    std::vector<char*> envp = ArgumentVector(environment);
    run.code = RunAs(
        ids,
        [&] {
          ::dup2(out, 1);
          ::dup2(err, 2);
          ::execve(argv[0], argv.data(), envp.data());
          return 127;
        },
        mask);
    auto text = [](const char* name) {
      std::ifstream in(name, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      return s.str();
    };
    run.out = text(outName);
    run.err = text(errName);
  }
  if (out >= 0) ::close(out), ::unlink(outName);
  if (err >= 0) ::close(err), ::unlink(errName);
  return run;
}

/// Runs the program `args[0]` as the user, with the environment of this
/// process, and gives what it printed.
inline ProgramRun RunProgramAs(UserIds ids, const std::vector<std::string>& args, mode_t mask = 022) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  return RunProgramWithEnvironmentAs(ids, args, environment, mask);
}

/// Starts the program `args[0]` as the user, with the environment of this
/// process and its output thrown away (or its standard output written to
/// the file `output`, made anew), without waiting (ExitCodeOf waits); -1
/// when it could not be started.
inline pid_t StartProgramAs(UserIds ids, const std::vector<std::string>& args, mode_t mask = 022,
                            const std::string& output = {}) {
  std::vector<char*> argv = ArgumentVector(args);
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    const int out = output.empty() ? null : ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(out, 1);
    ::dup2(null, 2);
    if (BecomeUser(ids, mask)) ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  return child;
}

/// Writes the file and gives it the owner and mode; false when it could not.
inline bool PutOwned(const std::string& path, const std::string& bytes, mode_t mode, UserIds owner) {
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
  return ::chown(path.c_str(), owner.uid, owner.gid) == 0 && ::chmod(path.c_str(), mode) == 0;
}

/// The file's own status (a link's, not its target's); zeros when missing.
inline struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}
