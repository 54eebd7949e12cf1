// installers/shared/ProgramVersion.h - the installers' own version resource.
//
// On Windows the installer's product version is compiled into its file and
// read back with GetFileProductVersion(GetExePath()). Here the program's
// start-up (and a test standing in for it) registers the same resource under
// the program's Windows path once that path is known.
#pragma once

#include <string_view>

/// The product version of this release of the installers.
inline constexpr std::u16string_view kInstallerProductVersion = u"Version 1.0 Build 1";

/// Registers the version resource (ProductVersion under the Japanese,
/// Unicode translation) of the file at GetExePath(); nothing when the path is
/// not known.
void RegisterInstallerVersionResource();
