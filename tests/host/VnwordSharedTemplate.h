// tests/host/VnwordSharedTemplate.h - vnword processes, of one user or of several, on one template folder.
//
//   class MyTest : public VnwordSharedByUsers {};
//   std::vector<Window> windows = Windows({kVictim}, 8);
//   RunWindows(windows, root_, "C:\\dot", Script(25), Doc());
//   EXPECT_EQ(ActivationsToday() + SavesToldLost(windows), 200);
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/host/VnwordHostTest.h"
#include "tests/support/OtherUser.h"
#include "tests/support/Processes.h"

class VnwordSharedTemplate : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-shared"); }
  void SetUp() override {
    MakeRoot("vn-host-shared");
    std::filesystem::copy_file(std::filesystem::path(VN_SOURCE_DIR) / "examples" / "sample-application" / "application.txt", Doc());
  }
  std::filesystem::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
  std::filesystem::path Settings() const { return root_ / "C" / "dot" / "vnkt_reg.ini"; }

  // A script of `n` activations after 給水ポンプ５０.
  std::filesystem::path Script(int n) const {
    const std::filesystem::path script = root_ / "script.txt";
    std::ofstream out(script);
    for (int i = 0; i < n; ++i) out << "caret-after 給水ポンプ５０\ndrive 101\n";
    return script;
  }

  // The activations counted today: the first field of the drive log's row 00.
  std::int64_t ActivationsToday() const { return ActivationsToday(Settings()); }
  static std::int64_t ActivationsToday(const std::filesystem::path& settings) {
    const std::string key = "\ndrivelog\\00=";
    const std::string text = "\n" + FileBytes(settings);
    const auto at = text.find(key);
    return at == std::string::npos ? -1 : std::stoll(text.substr(at + key.size(), 5));
  }
};

// A process of vnword running `script` as `user` in the template folder
// `dot`, its standard output kept in a file of its own.
struct Window {
  UserIds user;
  std::filesystem::path output;
  pid_t pid = -1;
};

// Runs `windows` at once; true when each exited 0.
// A message that tells of settings not saved is answered OK, at every
// activation of the script.
inline bool RunWindows(std::vector<Window>& windows, const std::filesystem::path& root, const std::string& dot, const std::filesystem::path& script,
                const std::filesystem::path& doc, mode_t mask = 022) {
  const std::filesystem::path answers = root / "answers.txt";
  {
    std::ofstream out(answers);
    for (int i = 0; i < 1000; ++i) out << "OK\n";
  }
  for (Window& w : windows)
    w.pid = StartProgramAs(w.user, {VnwordProgram(), "--root", root.string(), "--dot", dot, "--answers",
                                    answers.string(), "--script", script.string(), doc.string()},
                           mask, w.output.string());
  bool ok = true;
  for (const Window& w : windows) ok = ExitCodeOf(w.pid) == 0 && ok;
  return ok;
}

// Another user doing `step` over and over in a child, until the object goes.
class Loop {
 public:
  Loop(UserIds user, std::function<void()> step) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!BecomeUser(user, 0)) ::_exit(126);
      for (;;) step();
    }
  }
  ~Loop() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

 private:
  pid_t pid_ = -1;
};

class VnwordSharedByUsers : public VnwordSharedTemplate {
 protected:
  void SetUp() override {
    if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
    VnwordSharedTemplate::SetUp();
    ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
  }
  // How many times the windows told that the call's settings were not saved.
  static int SavesToldLost(const std::vector<Window>& windows) {
    const std::string told = "msgbox: 設定ファイル | 次のファイルに書き込めなかったため、設定を保存できませんでした";
    int count = 0;
    for (const Window& w : windows) {
      const std::string out = FileBytes(w.output);
      for (auto at = out.find(told); at != std::string::npos; at = out.find(told, at + 1)) ++count;
    }
    return count;
  }
  std::vector<Window> Windows(std::initializer_list<UserIds> users, int each) const {
    std::vector<Window> windows;
    for (const UserIds user : users)
      for (int i = 0; i < each; ++i)
        windows.push_back({user, root_ / ("out-" + std::to_string(windows.size()) + ".txt")});
    return windows;
  }
};

