/*
 * Keeps one process-wide table of version resources; setting and getting both turn the path into a
 * HostPath key first, so spellings that translate alike share an entry.
 */
#include "platform/os/VersionResource.h"

#include "platform/os/FileSystem.h"

namespace platform {
namespace {

std::map<std::string, VersionResource>& Table() {
  static std::map<std::string, VersionResource> table;
  return table;
}

}  // namespace

void SetVersionResource(std::u16string_view windowsPath, std::optional<VersionResource> resource) {
  const std::string key = HostPath(windowsPath);
  // A path without a translation is ignored, so no entry has an empty key.
  if (key.empty()) return;
  if (resource) {
    Table()[key] = std::move(*resource);
  } else {
    Table().erase(key);
  }
}

std::optional<VersionResource> GetVersionResource(std::u16string_view windowsPath) {
  const std::string key = HostPath(windowsPath);
  const auto it = Table().find(key);
  if (key.empty() || it == Table().end()) return std::nullopt;
  // Returns a copy, which later changes to the table leave untouched.
  return it->second;
}

}  // namespace platform
