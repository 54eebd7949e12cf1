/*
 * Translates the Windows path with HostPath and makes a single mkdir call, so a missing parent
 * fails instead of being created.
 */
#include "platform/os/CreateDirectory.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/os/FileSystem.h"

BOOL CreateDirectoryW(const char16_t* path, const void*) {
  if (path == nullptr) return FALSE;
  const std::string host = platform::HostPath(std::u16string_view(path));
  if (host.empty()) return FALSE;
  return ::mkdir(host.c_str(), 0777) == 0 ? TRUE : FALSE;
}
