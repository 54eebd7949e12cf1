// tests/host/VnwordHostTest.h - a fixture that runs vnword on the real module under a fresh root.
//
//   class MyVnwordTest : public VnwordHostTest {
//    protected:
//     static void SetUpTestSuite() { RegisterModule("vn-host-my"); }
//     void SetUp() override { MakeRoot("vn-host-my"); }
//   };
//   auto lines = RunLines({"--root", root_.string(), ..., doc});   // vnword's printed lines
//   const VnwordOutcome r = Vnword({...});                         // exit code, stdout, stderr
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/regsvr32/RegisterModule.h"
#include "host/vnword/VnwordApp.h"

/// What one run of vnword gave.
struct VnwordOutcome {
  int code = 0;
  std::string out, err;
};

class VnwordHostTest : public testing::Test {
 protected:
  /// Registers the built module, as the registration tool does, in a
  /// registry file of this process under the temporary folder.
  static void RegisterModule(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (tag + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    ::setenv("VARNOKE_REGISTRY", (dir / "registry.txt").c_str(), 1);
    RegisterRequest r;
    r.silent = true;
    r.modulePath = std::string(VN_BINARY_DIR) + "/comserver/libvndll.so";
    std::string error;
    ASSERT_EQ(RunRegistration(r, error), 0) << error;
  }

  /// An empty root of the test's own (its name in the folder's) with the
  /// folders D\doc and C\dot; removed after the test.
  void MakeRoot(const std::string& tag) {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() /
            (tag + "-" + std::to_string(getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "D" / "doc");
    fs::create_directories(root_ / "C" / "dot");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  /// Runs vnword with `args`, expects success and gives its printed lines.
  static std::vector<std::string> RunLines(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunVnword(args, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  /// Runs vnword with `args`; its exit code and what it printed.
  static VnwordOutcome Vnword(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    VnwordOutcome r;
    r.code = RunVnword(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  /// The file's bytes; empty when it cannot be read.
  static std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path root_;
};
