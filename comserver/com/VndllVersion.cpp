#include "comserver/com/VndllVersion.h"

#include "platform/com/ComRuntime.h"
#include "platform/os/VersionResource.h"

namespace {

// The version resource of vndll: one translation (Japanese, Unicode). The
// product version is the text shown to the user ("Version major.minor Build
// n"); option files carry its major.minor.
constexpr char16_t kProductVersion[] = u"Version 1.0 Build 1";
constexpr char16_t kFileVersion[] = u"1.0.0.0";

}  // namespace

std::u16string VndllModulePath() {
  static const std::u16string path =
      platform::ModulePathOf(reinterpret_cast<const void*>(&VndllModulePath));
  // The resource table is keyed by the file's place under the current
  // file-system root, which the host may change after the first call; a
  // registration made once would then no longer be found.
  platform::VersionResource resource;
  resource.translations.push_back({0x0411, 0x04b0});
  resource.strings[u"\\StringFileInfo\\041104b0\\ProductVersion"] = kProductVersion;
  resource.strings[u"\\StringFileInfo\\041104b0\\FileVersion"] = kFileVersion;
  platform::SetVersionResource(path, resource);
  return path;
}
