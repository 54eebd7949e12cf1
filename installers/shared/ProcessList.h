// installers/shared/ProcessList.h - the names and ids of the running processes.
//
// Each call takes a fresh snapshot of the system's processes and walks it
// from the first entry; executable names are lower-cased (A to Z) before use,
// so callers give names in lower case ("winword.exe"). A snapshot that
// cannot be taken yields no process.
#pragma once

#include <string_view>

#include "foundation/strings/BstrList.h"
#include "platform/com/HResult.h"

/// The distinct lower-cased executable names, in the order of their first
/// appearance in the snapshot.
[[nodiscard]] BstrList ListProcessNames();

/// How many processes have the lower-cased executable name `name` (compared
/// exactly).
[[nodiscard]] int CountProcesses(std::u16string_view name);

/// The id of the last process in snapshot order whose lower-cased
/// executable name is `name`; 0 when there is none.
[[nodiscard]] DWORD FindProcessId(std::u16string_view name);
