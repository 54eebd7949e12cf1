#include "comserver/com/VndllVersion.h"

#include "platform/com/ComRuntime.h"
#include "platform/os/VersionResource.h"

namespace {

// The version resource of vndll: one translation (Japanese, Unicode).
constexpr char16_t kProductVersion[] = u"1.0.0.0";

}  // namespace

std::u16string VndllModulePath() {
  static const std::u16string path = [] {
    std::u16string p = platform::ModulePathOf(reinterpret_cast<const void*>(&VndllModulePath));
    platform::VersionResource resource;
    resource.translations.push_back({0x0411, 0x04b0});
    resource.strings[u"\\StringFileInfo\\041104b0\\ProductVersion"] = kProductVersion;
    resource.strings[u"\\StringFileInfo\\041104b0\\FileVersion"] = kProductVersion;
    platform::SetVersionResource(p, resource);
    return p;
  }();
  return path;
}
