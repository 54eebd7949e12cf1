// installers/shared/DefaultSettings.h - the settings file the add-in installer
// puts into its material folder when the folder has none.
//
// It holds a starting set of formats: seven claim formats (section
// Format_Claim), three figure formats (Format_Fig) and four expansion formats
// (Format_Expand), 52 entries in all, each list closed by an entry whose
// first piece is empty. A format NN keeps its text in 64-character pieces
// under NN01, NN02, ... (ended by an empty piece), its drive string under
// NNd or its name under NNn.
#pragma once

#include <span>
#include <string_view>

struct DefaultSetting {
  std::u16string_view section;
  std::u16string_view key;
  std::u16string_view value;
};

/// The 52 entries in the order they are written.
[[nodiscard]] std::span<const DefaultSetting> DefaultSettingsEntries();

/// When materialFolder + "\vnkt_reg.ini" does not exist, creates it holding
/// exactly the default entries; an existing file is left as it is. Nothing
/// is reported: when the file cannot be written (read-only media) it is
/// simply missing, and the installer's copy of it reports the missing source.
void CreateDefaultSettingsFile(std::u16string_view materialFolder);
