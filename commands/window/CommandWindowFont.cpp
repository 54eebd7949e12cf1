#include "commands/window/CommandWindowFont.h"

#include <cstdint>

#include "foundation/store/IniFile.h"

namespace {
constexpr std::int64_t kLargestFontSize = 1638;
}  // namespace

int CommandWindowFontSize(const std::u16string& settingsPath) {
  CIniFile ini(settingsPath);
  const std::int64_t size = ini.GetInt(u"Option", u"CmdWindowFontSize", 0);
  // A size no font can have would make a window of no or absurd height (and
  // overflow the pixel arithmetic); it counts as unset.
  if (size >= 1 && size <= kLargestFontSize) return static_cast<int>(size);
  switch (ini.GetInt(u"Option", u"CmdWindowSize", 2)) {
    case 1: return 9;
    case 3: return 17;
    default: return 13;
  }
}
