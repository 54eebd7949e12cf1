/*
 * Creates the run's backup folder and moves files into it, judging success by what is found on
 * disk afterwards and not by the calls' results alone.
 */
#include "installers/varnoke/BackupFolder.h"

#include <string>

#include "installers/shared/ShellFiles.h"
#include "platform/os/CreateDirectory.h"
#include "platform/os/FileSystem.h"
#include "platform/os/TickCount.h"

using platform::IsFolder;

namespace {

bool IsFile(const std::u16string& path) { return platform::PathExists(path) && !IsFolder(path); }

}  // namespace

bool MakeBackupFolder(std::u16string_view path) {
  const std::u16string folder(path);
  // The result is ignored because the tests below decide, so a folder that already exists also
  // counts as success. The longest wait is 100 + 20 × 200 = 4100 ms.
  CreateDirectoryW(folder.c_str(), nullptr);
  Sleep(100);
  for (int test = 0; test < 20; ++test) {
    if (IsFolder(folder)) return true;
    Sleep(200);
  }
  return false;
}

bool MoveIntoBackup(std::u16string_view path, std::u16string_view name,
                    std::u16string_view backupFolder) {
  const std::u16string folder(backupFolder);
  // Tested before the move, since without the folder the shell would rename the file instead.
  if (!IsFolder(folder)) return false;
  return MoveToFolder(path, folder) && IsFile(folder + u"\\" + std::u16string(name));
}
