/*
 * Reports the build's pointer width and looks up a file's product version, trying one string key
 * per translation until one is present.
 */
#include "foundation/store/VersionText.h"

#include <cstdio>

#include "foundation/strings/Numbers.h"
#include "platform/os/Utf8.h"
#include "platform/os/VersionResource.h"

std::u16string GetPlatformBitsText() { return IntToStr(static_cast<std::int64_t>(sizeof(void*) * 8)); }

std::u16string GetFileProductVersion(std::u16string_view path) {
  const auto resource = platform::GetVersionResource(path);
  if (!resource) return {};
  for (const auto& t : resource->translations) {
    // Four-digit values such as 0411 and 04b0 give "\StringFileInfo\041104b0\ProductVersion", 39
    // characters plus the terminator, which fits.
    char block[64];
    std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\ProductVersion",
                  static_cast<unsigned>(t.language), static_cast<unsigned>(t.codePage));
    const auto it = resource->strings.find(platform::Utf8ToUtf16(block));
    if (it != resource->strings.end()) return it->second;
  }
  return {};
}
