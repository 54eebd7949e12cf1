/*
 * Answers folder creation and attribute queries with one mkdir or stat on the path that HostPath
 * gives.
 */
#include "platform/os/FileAttributes.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/os/FileSystem.h"

BOOL CreateDirectoryW(const char16_t* path, const void*) {
  if (path == nullptr) return FALSE;
  const std::string host = platform::HostPath(std::u16string_view(path));
  if (host.empty()) return FALSE;
  return ::mkdir(host.c_str(), 0777) == 0 ? TRUE : FALSE;
}

DWORD GetFileAttributesW(const char16_t* path) {
  if (path == nullptr) return INVALID_FILE_ATTRIBUTES;
  const std::string host = platform::HostPath(std::u16string_view(path));
  struct stat st{};
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
  // Tested before the write bits, so a write-protected folder still reports as a directory.
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  // Any of the three write bits makes the file normal: 0644 & 0222 is 0200, 0444 & 0222 is 0.
  return (st.st_mode & 0222) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}
