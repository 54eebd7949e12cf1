// platform/os/VersionResource.h - version resources of files, as a table.
//
// On Windows a module's version resource is compiled into the file and read
// with GetFileVersionInfoW and VerQueryValueW. Here a table, keyed by the
// file's Windows path, holds what those calls would find: the translation
// array and the string values by sub-block name. The host and the tests
// register the modules they load; a file that is not registered has no version
// resource.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One entry of "\VarFileInfo\Translation".
struct VersionTranslation {
  std::uint16_t language = 0;
  std::uint16_t codePage = 0;
};

/// What a version resource holds: the translation array and the string values
/// under their full sub-block names, e.g. u"\\StringFileInfo\\041104b0\\ProductVersion".
struct VersionResource {
  std::vector<VersionTranslation> translations;
  std::map<std::u16string, std::u16string> strings;
};

/// Registers (or with std::nullopt removes) the version resource of the file at
/// the Windows path. Paths are compared after HostPath translation.
void SetVersionResource(std::u16string_view windowsPath, std::optional<VersionResource> resource);

/// The version resource of the file, or std::nullopt when it has none.
[[nodiscard]] std::optional<VersionResource> GetVersionResource(std::u16string_view windowsPath);

}  // namespace platform
