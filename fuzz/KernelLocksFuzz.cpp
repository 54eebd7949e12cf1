// fuzz/KernelLocksFuzz.cpp - the kernel's list of locks and a process's status, as text.
//
// The input is read as /proc/locks and as /proc/self/status are: whatever
// the lines hold, the reading must not crash, must find a lock only on a
// line that names the file asked for, and must give a umask of nine bits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/KernelLocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The file the seeds name: inode 1234567 (written with leading zeros too).
  if (platform::LockListNames(text, 1234567) && text.find("1234567") == std::string_view::npos)
    __builtin_trap();
  if (const auto mask = platform::UmaskInStatus(text); mask && *mask > 0777) __builtin_trap();
  return 0;
}
