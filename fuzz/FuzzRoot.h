// fuzz/FuzzRoot.h - a private file-system root for a fuzz target's settings files.
//
// Targets that read or write vnkt_reg.ini run under their own temporary root
// (in memory where possible, removed when the process exits normally), so
// that they never touch the user's drives and two targets running at once
// never share a file.
//
//   const std::u16string dot = fuzzing::PrivateDotFolder();  // u"C:\\dot"
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/os/FileSystem.h"

namespace fuzzing {

/// Creates the root on the first call and sets it as the file-system root;
/// returns the Windows path of an existing, empty-at-start folder in it.
inline std::u16string PrivateDotFolder() {
  static const std::string root = [] {
    // Memory-backed when the machine has it: the store flushes every write,
    // which on a disk would cost more than the parsing under test.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vn-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    platform::SetFileSystemRoot(pattern);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(platform::FileSystemRoot(), ec);
    });
    return pattern;
  }();
  (void)root;
  platform::CreateFolders(u"C:\\dot");
  return u"C:\\dot";
}

}  // namespace fuzzing
