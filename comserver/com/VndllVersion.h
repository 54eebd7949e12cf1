// comserver/com/VndllVersion.h - the server module's path and version resource.
#pragma once

#include <string>

/// The path of the module that holds the server (libvndll.so, or the program
/// when the server is linked in). Each call also (re)registers the module's
/// version resource (ProductVersion under the Japanese translation), which on
/// Windows is compiled into the file, under the current file-system root.
[[nodiscard]] std::u16string VndllModulePath();
