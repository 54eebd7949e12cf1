/*
 * Holds one process-wide path, which SetProgramPath replaces and GetModuleFileNameW copies out; no
 * lock guards it, so set it before other threads ask.
 */
#include "platform/os/ProgramPath.h"

#include <algorithm>

namespace platform {
namespace {

std::u16string& Path() {
  static std::u16string path;
  return path;
}

}  // namespace

void SetProgramPath(std::u16string windowsPath) { Path() = std::move(windowsPath); }

}  // namespace platform

DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size) {
  const std::u16string& path = platform::Path();
  if (module != nullptr || buffer == nullptr || size == 0 || path.empty()) return 0;
  // Equal counts as too long, because the NUL needs a place: 34 characters need size 35.
  if (path.size() >= size) {
    std::copy_n(path.begin(), size - 1, buffer);
    buffer[size - 1] = u'\0';
    return size;
  }
  std::copy(path.begin(), path.end(), buffer);
  buffer[path.size()] = u'\0';
  return static_cast<DWORD>(path.size());
}
