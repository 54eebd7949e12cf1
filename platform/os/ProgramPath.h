// platform/os/ProgramPath.h - the running program's own file, as a Windows path.
//
// A Windows program learns where it was started from with
// GetModuleFileNameW(nullptr, ...). Here the programs run from a build
// folder, so the Windows path they should see is set by the caller: a test,
// or the start-up of a program from its sandbox.
//
//   platform::SetProgramPath(u"C:\\kit\\setup\\varnoke_install.exe");
//   char16_t buf[260];
//   DWORD n = GetModuleFileNameW(nullptr, buf, 260);   // 34, buf holds the path
#pragma once

#include <string>

#include "platform/com/HResult.h"

using HMODULE = void*;

/// Copies the program's path (module null; other modules are not known
/// here) into buffer and returns its length without the NUL. A path that
/// does not fit is cut to size - 1 characters and NUL-terminated, and the
/// result is `size`, as on Windows. 0 (nothing written) when no path is set,
/// module is not null, buffer is null or size is 0.
DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size);

namespace platform {

/// Sets the Windows path GetModuleFileNameW reports ("" for none, the default).
void SetProgramPath(std::u16string windowsPath);

}  // namespace platform
