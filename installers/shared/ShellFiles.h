// installers/shared/ShellFiles.h - moving and copying one file through the shell.
//
// The installers move every file they replace into their backup folder and
// copy their material into Word's folder with the shell's file operation,
// without confirmation questions or progress display (and without an owner
// window). Whether the shell aborted part of the operation is not consulted:
// a caller that must know where the file went looks for it there.
#pragma once

#include <string_view>

/// Moves the file into the folder (or, when no folder has that path, to that
/// path: the shell's rule). True when the shell reports success. False
/// without acting when either path is empty.
bool MoveToFolder(std::u16string_view filePath, std::u16string_view folderPath);

/// Copies the file to the target path, which names the new file (so the copy
/// takes the target's file name: vndll64.dll becomes vndll.dll). A file
/// already there is replaced. True when the shell reports success; false
/// without acting when either path is empty.
bool CopyToFolder(std::u16string_view sourcePath, std::u16string_view targetPath);
