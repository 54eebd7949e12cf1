/*
 * Asks Windows for the running program's path and cuts off its last component; an empty path
 * passes through as an empty folder.
 */
#include "installers/shared/ExePath.h"

#include "foundation/strings/StringOps.h"
#include "platform/os/ProgramPath.h"

namespace {
constexpr DWORD kPathBuffer = 260;
}  // namespace

std::u16string GetExePath() {
  char16_t buffer[kPathBuffer] = {};
  const DWORD n = GetModuleFileNameW(nullptr, buffer, kPathBuffer);
  // A path that is too long makes the call return the buffer size, so 260 itself counts as
  // failure.
  if (n == 0 || n >= kPathBuffer) return {};
  return std::u16string(buffer, n);
}

std::u16string PathWithoutLastComponent(std::u16string_view path) {
  if (path.find(u'\\') == std::u16string_view::npos) return {};
  return LeftOfLast(path, u"\\");
}

std::u16string GetExeFolder() { return PathWithoutLastComponent(GetExePath()); }
