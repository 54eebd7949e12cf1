// tests/support/TempRoot.h - a file-system root of its own for a test.
//
// Tests that read or write Windows paths ("C:\dot\vnkt_reg.ini") get an empty
// folder under the system's temporary folder as the platform's root, so that
// tests running at the same time in other processes never share a file.
//
//   class MySettingsTest : public TempRootTest {};   // root_ and C:\dot ready
//   TEST_F(MySettingsTest, …) { CIniFile ini(u"C:\\dot\\vnkt_reg.ini"); … }
//
//   TempRoot root("bench");                          // outside GoogleTest
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/os/FileSystem.h"

/// A fresh folder "vn-<tag>-<pid>-XXXXXX" under the temporary folder (the
/// process id in the name, the rest made unique by mkdtemp), made the
/// platform's file-system root with the folder C:\dot created through the
/// platform. While it lives it is the root; on destruction no simulated write
/// failure stays armed, the root is cleared and the folder removed.
class TempRoot {
 public:
  explicit TempRoot(const std::string& tag = "test") {
    std::string name = (std::filesystem::temp_directory_path() /
                        ("vn-" + tag + "-" + std::to_string(::getpid()) + "-XXXXXX"))
                           .string();
    if (::mkdtemp(name.data()) == nullptr) return;
    path_ = name;
    platform::SetFileSystemRoot(path_);
    ready_ = platform::CreateFolders(u"C:\\dot");
  }
  ~TempRoot() {
    if (path_.empty()) return;
    platform::SimulateWriteFailureAfter(std::nullopt);
    platform::SetFileSystemRoot("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  /// The folder's host path, without a trailing "/"; "" when it could not be made.
  [[nodiscard]] const std::string& Path() const { return path_; }
  /// Whether the folder and C:\dot in it exist.
  [[nodiscard]] bool Ready() const { return ready_; }

 private:
  std::string path_;
  bool ready_ = false;
};

/// Fixture: every test gets its own TempRoot; `root_` is its host path.
class TempRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.emplace();
    root_ = temp_->Path();
    ASSERT_TRUE(temp_->Ready()) << "no temporary root at " << root_;
  }
  void TearDown() override { temp_.reset(); }

  std::string root_;

 private:
  std::optional<TempRoot> temp_;
};
