// installers/shared/UserAdmin.h - whether the installer runs with administrator rights.
#pragma once

/// True when the calling thread's effective token is a member of the
/// built-in Administrators group: under User Account Control only for a
/// program started with "管理者として実行". False when the group's identifier
/// cannot be built or the test fails.
[[nodiscard]] bool IsUserAdmin();
