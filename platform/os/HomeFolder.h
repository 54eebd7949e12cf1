// platform/os/HomeFolder.h - the user's home folder.
//
// HOME where it is set and not empty; else the home that the account
// database gives the process's effective user. "" when neither names one
// (HOME unset or empty, and no home in the account database): then there is no
// folder of the user's own to keep files in, and no folder that anybody
// else could have made first stands in for it.
#pragma once

#include <string>

namespace platform {

[[nodiscard]] std::string HomeFolder();

}  // namespace platform
