// platform/os/FileAttributes.h - one folder made, and what a path names.
//
// The Windows calls that make a single folder (CreateDirectoryW: the folder
// above must exist) and that tell a file from a folder
// (GetFileAttributesW), over the translated paths of FileSystem.h.
// CreateFolders there makes a whole chain of folders for fixtures; programs
// that must not create more than one level use CreateDirectoryW.
#pragma once

#include "platform/com/HResult.h"

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

/// Creates the folder. FALSE when the path is empty, something (a file or a
/// folder) already has its name, the folder above it is missing, or the
/// system refuses. The security attributes are not used.
BOOL CreateDirectoryW(const char16_t* path, const void* securityAttributes);

/// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for a
/// writable file, FILE_ATTRIBUTE_READONLY for a file nobody may write;
/// INVALID_FILE_ATTRIBUTES when nothing is there (or the path is empty or null).
DWORD GetFileAttributesW(const char16_t* path);
