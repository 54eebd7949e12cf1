// host/vnword/SettingsFilePlace.h - whether the template folder can keep the settings file, and why not.
//
// vnword says at start-up when the settings cannot be kept, with the reason
// the walk of the path met (platform/os/ReplacedFile.h), as `--save` says
// its own: a link that is not followed, or the system's error.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/ReplacedFile.h"

/// "leads through a link ...": the clause for a link that a walk refused
/// (`refused` not None, `error` the walk's error with it), naming its kind
/// (another user's link in a shared folder, a link of /proc, a link on a
/// file system mounted nosymfollow).
[[nodiscard]] std::string RefusedLinkClause(platform::RefusedLink refused, int error);

/// Why the template folder `dotFolder` (a Windows path) cannot hold the
/// settings file, "" when it can. Makes the folder when it is missing
/// (platform::CreateFoldersTelling). Names the folder (its Windows and host
/// paths) with the reason met: a link refused on its path, else the
/// system's error; names the settings file when the writer's walk refuses
/// a link on its path, when it is another user's file in a shared sticky
/// folder (which no writer replaces), when it is there but no regular
/// file, and when this user may not write it (or, where it is missing, the
/// folder): the settings are then read, but no change is kept.
[[nodiscard]] std::string SettingsFileProblem(std::u16string_view dotFolder);
