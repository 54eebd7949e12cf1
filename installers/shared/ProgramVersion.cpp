/*
 * Builds a small version resource in memory and attaches it to the running program's path.
 */
#include "installers/shared/ProgramVersion.h"

#include <string>

#include "installers/shared/ExePath.h"
#include "platform/os/VersionResource.h"

void RegisterInstallerVersionResource() {
  const std::u16string path = GetExePath();
  if (path.empty()) return;
  platform::VersionResource resource;
  // This pair must agree with "041104b0" in the key below, because readers build that key from the
  // translation.
  resource.translations.push_back({0x0411, 0x04b0});
  resource.strings[u"\\StringFileInfo\\041104b0\\ProductVersion"] = std::u16string(kInstallerProductVersion);
  platform::SetVersionResource(path, resource);
}
