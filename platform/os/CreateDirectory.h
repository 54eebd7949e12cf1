// platform/os/CreateDirectory.h - making one folder, as Windows' CreateDirectoryW does.
//
// CreateFolders (FileSystem.h) makes a whole chain of folders for fixtures
// and hosts; a program that must make exactly one folder, whose parent must
// already be there, uses CreateDirectoryW over the same translated paths.
#pragma once

#include "platform/com/HResult.h"

/// Creates the folder. FALSE when the path is empty or null, something (a
/// file or a folder) already has its name, the folder above it is missing,
/// or the system refuses. The security attributes are not used.
BOOL CreateDirectoryW(const char16_t* path, const void* securityAttributes);
