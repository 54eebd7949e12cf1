// installers/varnoke/BackupFolder.h - the run's dated backup folder beside the installer.
#pragma once

#include <string_view>

/// Creates the folder, pauses 100 ms, then tests up to 20 times whether it
/// is there as a folder, pausing 200 ms after each test that fails (a folder
/// on a slow or network drive may appear late). True when it is there.
bool MakeBackupFolder(std::u16string_view path);

/// Moves the file at `path` (named `name`) into the backup folder. True only
/// when the move was reported done and the file is then in the backup folder:
/// the shell renames a file to the folder's path when no such folder exists,
/// which is no backup.
bool MoveIntoBackup(std::u16string_view path, std::u16string_view name,
                    std::u16string_view backupFolder);
