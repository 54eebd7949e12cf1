// options/file/LoadOptionsCommand.h - the command "ld" and the main menu's ファイルから設定を読込み: an option file into the settings file.
#pragma once

#include <string_view>

class KernelApi;

/// The open dialog chooses the file, starting in Option\LastAccessFolder
/// (default DotFolder); Cancel ends without a message. Option\LastAccessFolder
/// becomes the file's folder (saved at once; a failed save is told with
/// SaveSettingsOrTell and the file is read all the same); a file whose extension is not
/// "vnopt" (in any letter case) is then left alone without a message, any
/// other goes to LoadOptionFile.
void LoadOptionsCommand(KernelApi& k);

/// Reads the option file at `path` without changing it. A file that is not
/// an option file gets the format error box. After the user agrees (Yes/No,
/// No the default), takes every group the file holds into the settings file
/// (ImportOptionFile), saves it once and makes the kernel read its format
/// lists again. Reports the read log, with every value refused or cut, or
/// that nothing could be read, or that the settings file could not be
/// written, naming it (SaveSettingsOrTell; the settings are then as they
/// were). True when at least one
/// group was loaded and saved.
bool LoadOptionFile(KernelApi& k, std::u16string_view path);
