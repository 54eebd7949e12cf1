// installers/shared/ExePath.h - the running installer's own path and folder.
//
// Both installers find their material and put their backup folder relative
// to the folder they were started from.
//
//   GetExePath()   == u"C:\\kit\\setup\\installer.exe"
//   GetExeFolder() == u"C:\\kit\\setup"
#pragma once

#include <string>
#include <string_view>

/// The full Windows path of the running program's file, read into a buffer
/// of 260 characters; "" when it cannot be read or does not fit (a cut path
/// would name another folder).
[[nodiscard]] std::u16string GetExePath();

/// The part of `path` before its last "\"; "" when the path holds none.
/// C:\kit\setup\installer.exe gives C:\kit\setup.
[[nodiscard]] std::u16string PathWithoutLastComponent(std::u16string_view path);

/// PathWithoutLastComponent(GetExePath()): the program's folder, without a
/// trailing "\".
[[nodiscard]] std::u16string GetExeFolder();
