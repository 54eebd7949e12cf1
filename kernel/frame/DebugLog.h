// kernel/frame/DebugLog.h - the debug log file, the internal log's setting, debug hooks.
//
// The numeral-table commands hand their collected internal-log messages to
// WriteDebugLogFile; the user picks what the engines' logs do with
// InternalLogSwitchDialog (setting InternalLog\LogSwitch: 0 nothing, 1 file,
// 2 file and a window per message).
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// Waits 500 ms (so that two files never share a stamp), then writes `text`
/// as UTF-8 with byte-order mark to DotFolder + "\vnkt_DebugLog_" +
/// "YYYYMMDD-hhmmss-mmm" + ".txt" (local time), replacing a file of that name.
/// On success asks, in the program's message box with `caption`, whether to
/// open it, and opens it with the shell on Yes. When the file cannot be
/// written it says so in a message box instead and offers nothing to open.
/// Returns whether the file was written.
bool WriteDebugLogFile(KernelApi& k, std::u16string_view text, std::u16string_view caption);

/// The path WriteDebugLogFile writes to at the current local time.
[[nodiscard]] std::u16string DebugLogFilePath(KernelApi& k);

/// Dialog 273 over the setting InternalLog\LogSwitch: shows the stored value
/// (any value but 1 and 2 as "出力しない"); on OK writes the chosen value when
/// it differs from the stored one; Cancel writes nothing.
void InternalLogSwitchDialog(KernelApi& k);

/// Trace hooks of the normal drive: they have no effect.
void DebugPrint(std::u16string_view text);
void DebugPrintRaw(std::u16string_view text);
void DebugCheckpoint();
