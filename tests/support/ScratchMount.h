// tests/support/ScratchMount.h - a file system of a test's own, mounted with the flags it asks for.
//
// Some rules of the kernel belong to a mount, not to a file (nosymfollow:
// no link on it is followed). A test that needs one mounts a fresh tmpfs in
// its own folder, which only root may do; elsewhere the test skips:
//
//   const ScratchMount mount(Root() / "n", MS_NOSYMFOLLOW);
//   if (!mount.Mounted()) GTEST_SKIP() << mount.WhyNot();
//
// `options` are tmpfs's own ("mode=0755,size=256k" for a small disk).
//
// The mount goes when the object does (lazily, should a process still
// hold a file on it), before the test's folder is removed.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

class ScratchMount {
 public:
  ScratchMount(const std::filesystem::path& at, unsigned long flags, const char* options = "mode=0755") : at_(at) {
    std::error_code ec;
    std::filesystem::create_directories(at, ec);
    if (::mount("none", at.c_str(), "tmpfs", flags, options) == 0)
      mounted_ = true;
    else
      error_ = errno;
  }
  ~ScratchMount() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  /// Why the mount failed, for the skip's message.
  [[nodiscard]] std::string WhyNot() const {
    return "no file system of the test's own can be mounted here: " + std::string(std::strerror(error_));
  }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
  int error_ = 0;
};
