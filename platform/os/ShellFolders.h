// platform/os/ShellFolders.h - the user's special folders that the shell names.
//
// A Windows program asks the shell for the user's Documents folder with
// SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, buf).
// Here no user profile stands behind it: the folder is what the caller set
// (a test, or the start-up of a host), and the shell cannot tell it before.
//
//   platform::SetPersonalFolder(u"C:\\Users\\kaori\\Documents");
//   char16_t buf[MAX_PATH];
//   if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, buf))) ...
#pragma once

#include <string>

#include "platform/com/HResult.h"
#include "platform/os/Handles.h"

inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr DWORD SHGFP_TYPE_CURRENT = 0;
inline constexpr DWORD MAX_PATH = 260;

/// Copies the folder `csidl` names into `path`, a buffer of MAX_PATH
/// characters, NUL-terminated, and returns S_OK. E_FAIL (path left empty
/// when it is not null) for a folder that is not set, one that does not fit
/// the buffer, or a csidl other than CSIDL_PERSONAL; E_INVALIDARG for a null
/// path. `owner`, `token` and `flags` are not looked at.
HRESULT SHGetFolderPathW(void* owner, int csidl, HANDLE token, DWORD flags, char16_t* path);

namespace platform {

/// Sets the Windows path of the user's Documents folder ("" for none, the
/// default: the shell then cannot tell it).
void SetPersonalFolder(std::u16string windowsPath);

}  // namespace platform
