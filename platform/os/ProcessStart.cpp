/*
 * Starts registered host programs through Windows-style calls and tracks them as child processes.
 * CreateProcessW splits the command line, reduces the program's name to a key, looks that key up
 * in the process-wide table and spawns the host path found there. The child's pid then lives in a
 * kernel object behind the returned handle, which the wait and exit-code calls look up again. Both
 * learn of the child's end through Reap, which stores the result because the system hands it out
 * only once. A program must be registered before it can be started.
 */
#include "platform/os/ProcessStart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"

extern char** environ;

namespace platform {
namespace {

// Lowers ASCII letters only, by adding 32; other characters keep their value, so the result does
// not depend on the locale.
std::u16string Folded(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

std::map<std::u16string, std::string>& Programs() {
  static std::map<std::u16string, std::string> programs;
  return programs;
}

/// "C:\Windows\System32\REGSVR32.EXE" -> "regsvr32".
std::u16string ProgramKey(std::u16string_view word) {
  const std::size_t slash = word.find_last_of(u"\\/");
  if (slash != std::u16string_view::npos) word.remove_prefix(slash + 1);
  std::u16string key = Folded(word);
  // The size test keeps a name that is nothing but ".exe" from becoming an empty key.
  if (key.size() > 4 && key.ends_with(u".exe")) key.resize(key.size() - 4);
  return key;
}

// True for a drive letter, colon and either slash, or for a leading double backslash. "C:file" is
// relative to a drive's folder and does not count.
bool IsAbsoluteWindowsPath(std::u16string_view word) {
  const bool drive = word.size() >= 3 && word[1] == u':' && (word[2] == u'\\' || word[2] == u'/') &&
                     ((word[0] >= u'A' && word[0] <= u'Z') || (word[0] >= u'a' && word[0] <= u'z'));
  return drive || word.starts_with(u"\\\\");
}

// One spawned child; exitCode stays STILL_ACTIVE (259) until Reap has collected the end. Collected
// codes are at most 255, so they cannot be mistaken for it.
struct ChildProcess : KernelObject {
  pid_t pid = -1;
  bool ended = false;
  DWORD exitCode = STILL_ACTIVE;

  /// Collects the child's end without blocking (or blocking); true once ended.
  bool Reap(bool block) {
    // waitpid yields a child's status once; a second call for the same pid would fail, so later
    // calls answer from the stored result.
    if (ended) return true;
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    // With WNOHANG, 0 means that the child still runs; -1 is an error. Neither changes the stored
    // state.
    if (r != pid) return false;
    ended = true;
    // A child that calls exit(3) gives 3; one killed by signal 9 gives 137.
    exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                 : 128 + static_cast<DWORD>(WTERMSIG(status));
    return true;
  }
  ~ChildProcess() override {
    // A process whose handle is closed runs on, as on Windows; when it has
    // already ended its end is collected here, otherwise the system collects
    // it when this program ends.
    if (!ended && pid > 0) Reap(false);
  }
};

// Has no state of its own: it gives the caller a separate thread handle to close, and the wait and
// exit-code calls refuse it because it is not a ChildProcess.
struct ChildThread : KernelObject {};

}  // namespace

void SetSystemProgram(std::u16string_view name, std::string hostPath) {
  if (hostPath.empty()) Programs().erase(ProgramKey(name));
  else Programs()[ProgramKey(name)] = std::move(hostPath);
}

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
  std::vector<std::u16string> words;
  std::u16string word;
  // Tracks whether a word has begun, apart from its text, so that an empty quoted pair still
  // yields an empty word while a run of blanks yields none.
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size();) {
    const char16_t c = line[i];
    if ((c == u' ' || c == u'\t') && !quoted) {
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
      ++i;
      continue;
    }
    inWord = true;
    if (c == u'\\') {
      std::size_t n = 0;
      while (i < line.size() && line[i] == u'\\') ++n, ++i;
      // Backslashes are special only before a quotation mark. Three and a mark give one backslash
      // and a literal mark, consumed here; two and a mark give one backslash, and the mark is left
      // for the next round to open or close a quoted part.
      if (i < line.size() && line[i] == u'"') {
        word.append(n / 2, u'\\');
        if (n % 2 == 1) {
          word.push_back(u'"');
          ++i;
        }
      } else {
        word.append(n, u'\\');
      }
      continue;
    }
    if (c == u'"') quoted = !quoted;
    else word.push_back(c);
    ++i;
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace platform

BOOL CreateProcessW(const char16_t* applicationName, char16_t* commandLine, const void*,
                    const void*, BOOL, DWORD, const void* environment,
                    const char16_t* currentDirectory, const STARTUPINFOW*,
                    PROCESS_INFORMATION* info) {
  if (commandLine == nullptr || info == nullptr || environment != nullptr ||
      currentDirectory != nullptr)
    return FALSE;
  const std::vector<std::u16string> words = platform::SplitCommandLine(commandLine);
  if (words.empty()) return FALSE;
  const std::u16string key =
      platform::ProgramKey(applicationName != nullptr ? std::u16string_view(applicationName)
                                                      : std::u16string_view(words[0]));
  const auto program = platform::Programs().find(key);
  if (program == platform::Programs().end()) return FALSE;

  // The host path takes the place of the first word as argv[0], also when applicationName chose
  // the program; the words after it follow in order.
  std::vector<std::string> args{program->second};
  for (std::size_t i = 1; i < words.size(); ++i)
    args.push_back(platform::IsAbsoluteWindowsPath(words[i]) ? platform::HostPath(words[i])
                                                             : platform::Utf16ToUtf8(words[i]));
  // The pointers refer to the strings inside args, so they are taken only once args is complete:
  // growing it could move the strings. The closing null is what posix_spawn needs to find the end.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  if (::posix_spawn(&pid, program->second.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return FALSE;
  auto child = std::make_unique<platform::ChildProcess>();
  child->pid = pid;
  // *info is written only from here on, after the spawn has succeeded, so a failed call leaves it
  // as it was.
  info->hProcess = platform::AddKernelObject(std::move(child));
  info->hThread = platform::AddKernelObject(std::make_unique<platform::ChildThread>());
  info->dwProcessId = static_cast<DWORD>(pid);
  info->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto* child = platform::FindKernelObjectAs<platform::ChildProcess>(handle);
  if (child == nullptr) return WAIT_FAILED;
  if (milliseconds == INFINITE) return child->Reap(true) ? WAIT_OBJECT_0 : WAIT_FAILED;
  // A limited wait polls the child's end in steps of 10 ms (real time: the
  // child runs on the host's clock, whatever a test has done to ours).
  for (DWORD waited = 0;; waited += 10) {
    // The child is checked before the time, so a wait of 0 still reports one that has ended. A
    // wait of 25 checks at 0, 10, 20 and 30 ms, then times out.
    if (child->Reap(false)) return WAIT_OBJECT_0;
    if (waited >= milliseconds) return WAIT_TIMEOUT;
    ::usleep(10 * 1000);
  }
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* code) {
  auto* child = platform::FindKernelObjectAs<platform::ChildProcess>(process);
  if (child == nullptr || code == nullptr) return FALSE;
  // Collects an end that nobody has waited for yet, so polling this call alone also sees the child
  // finish.
  child->Reap(false);
  *code = child->exitCode;
  return TRUE;
}
