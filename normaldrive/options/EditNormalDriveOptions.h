// normaldrive/options/EditNormalDriveOptions.h - the command "ndopt": dialog 219 over the stored options.
#pragma once

#include "kernel/api/KernelApi.h"

/// Reads the normal-drive options of the settings file, runs dialog 219 with
/// the help file and topic 10404, and writes all fourteen back only after an
/// accepted OK. Returns false when an accepted choice could not be saved: the
/// file is then unchanged and the user was told why (SaveSettingsOrTell);
/// true otherwise.
bool EditNormalDriveOptions(KernelApi& k);
