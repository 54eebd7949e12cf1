// tests/support/WriterRights.h - the writer among several users: a root of
// folders that others may pass through, users' own folders, a shared sticky
// folder, and the writer run as a user in a child process.
//
//   class MyTest : public WriterRights {};
//   TEST_F(MyTest, ...) { const int error = WriteAs(kVictim, Shared() / "x", "bytes"); }
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/AtomicFileWriter.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TempRoot.h"

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes `bytes` to the host path through the writer; 0 when committed,
// otherwise the writer's error number.
inline int WriteAs(UserIds user, const std::filesystem::path& target, const std::string& bytes, mode_t mask = 022) {
  return RunAs(
      user,
      [&] {
        platform::AtomicFileWriter out;
        if (!out.OpenHostPath(target.string())) return out.Error() > 0 && out.Error() < 120 ? out.Error() : 120;
        out.Write(bytes);
        return out.Commit() ? 0 : 121;
      },
      mask);
}

inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class WriterRights : public TempRootTest {
 protected:
  void SetUp() override {
    TempRootTest::SetUp();
    ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);  // others pass through the test's root
  }
  std::filesystem::path Root() const { return root_; }
  // A folder that the user owns, 0700.
  std::filesystem::path HomeOf(UserIds user, const char* name) const {
    const std::filesystem::path home = Root() / name;
    std::filesystem::create_directories(home);
    EXPECT_EQ(::chown(home.c_str(), user.uid, user.gid), 0);
    EXPECT_EQ(::chmod(home.c_str(), 0700), 0);
    return home;
  }
  // A folder everyone may write, sticky, owned by root, as /tmp is.
  std::filesystem::path Shared() const {
    const std::filesystem::path shared = Root() / "shared";
    std::filesystem::create_directories(shared);
    EXPECT_EQ(::chmod(shared.c_str(), 01777), 0);
    return shared;
  }
};

