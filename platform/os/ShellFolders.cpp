/*
 * Serves one process-wide folder string, set by SetPersonalFolder, as the only folder
 * SHGetFolderPathW can name.
 */
#include "platform/os/ShellFolders.h"

#include <algorithm>

namespace platform {
namespace {

std::u16string& Personal() {
  static std::u16string folder;
  return folder;
}

}  // namespace

void SetPersonalFolder(std::u16string windowsPath) { Personal() = std::move(windowsPath); }

}  // namespace platform

HRESULT SHGetFolderPathW(void*, int csidl, HANDLE, DWORD, char16_t* path) {
  if (path == nullptr) return E_INVALIDARG;
  // Emptied before the checks, so that each E_FAIL leaves a valid empty string.
  path[0] = u'\0';
  const std::u16string& folder = platform::Personal();
  // 259 characters still fit; 260 would leave the NUL no room.
  if (csidl != CSIDL_PERSONAL || folder.empty() || folder.size() >= MAX_PATH) return E_FAIL;
  std::copy(folder.begin(), folder.end(), path);
  path[folder.size()] = u'\0';
  return S_OK;
}
