// commands/window/CommandWindowFont.h - the point size of the command window's font.
#pragma once

#include <string>

/// Option\CmdWindowFontSize of the settings file at `settingsPath` when it is
/// set to a point size (1 to 1638, the range of font sizes Word offers);
/// otherwise (0 by default, or a value that no font can have) the older
/// choice Option\CmdWindowSize: 1 gives 9 points, 3 gives 17, any other
/// value (2 by default) 13.
[[nodiscard]] int CommandWindowFontSize(const std::u16string& settingsPath);
