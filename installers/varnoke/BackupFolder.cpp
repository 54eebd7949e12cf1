#include "installers/varnoke/BackupFolder.h"

#include <string>

#include "installers/shared/ShellFiles.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/TickCount.h"

namespace {

bool IsFolder(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

bool MakeBackupFolder(std::u16string_view path) {
  const std::u16string folder(path);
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
  if (!IsFolder(folder)) return false;
  return MoveToFolder(path, folder) && IsFile(folder + u"\\" + std::u16string(name));
}
