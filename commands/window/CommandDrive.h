// commands/window/CommandDrive.h - drive code 102: the command window, its analysis and the command.
#pragma once

#include <string>

#include "commands/executor/CommandRow.h"

class KernelApi;

/// The command drive: stops at once (no message of its own) when the
/// deleted-revision guard stops it; runs the command window (dialog 205) at
/// PopUpPosX/PopUpPosY in the font size of CommandWindowFontSize with help
/// topic 10211; an empty text (Esc, F1, Enter on an empty box) reports
/// message 135; otherwise the text, full-width characters made half-width
/// (ZenToHan), is analysed by the kernel's CmdAnalysis object: a text it
/// rejects reports message 119 with the converted text, a valid one is carried
/// out by ExecuteCommandDrive on `commands` (the COM module's table). When no
/// window can be made the drive reports CommandWindowFailureMessage().
void CommandDrive(KernelApi& k, CommandTable commands);

/// The status text when the command window cannot be opened.
[[nodiscard]] std::u16string CommandWindowFailureMessage();
