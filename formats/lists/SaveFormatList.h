// formats/lists/SaveFormatList.h - a format manager's confirmed list, written to the settings file.
//
//   CIniFile ini(SettingsFilePath(k));           // opened before the dialog
//   ...
//   if (!StoreFormatList(k, ini, FormatSection::Claim, entries, caption)) return;
//   if (SaveFormatSettings(k, ini, caption)) k.State().FormatListsLoaded = false;
//
// Both report a failure to the user in a message box with `caption` and
// leave the settings file as it was: a list the store cannot keep whole is
// not written at all (no mix of old and new entries), and a file that cannot
// be saved is forgotten rather than saved later without a word.
#pragma once

#include <string_view>
#include <vector>

#include "formats/FormatStore.h"

class CIniFile;
class KernelApi;

/// WriteFormatList of `entries` into `ini`; false, after telling the user
/// which entry the store refused, when nothing was written.
bool StoreFormatList(KernelApi& k, CIniFile& ini, FormatSection section, const std::vector<FormatEntry>& entries,
                     std::u16string_view caption);

/// Sets [Option] RegEditSw to "Modified" and saves `ini`; false, after
/// telling the user and dropping the unsaved changes, when the file could
/// not be written.
bool SaveFormatSettings(KernelApi& k, CIniFile& ini, std::u16string_view caption);
