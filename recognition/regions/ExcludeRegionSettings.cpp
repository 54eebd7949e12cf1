// recognition/regions/ExcludeRegionSettings.cpp - reading and writing section ExcludeRegion.
#include "recognition/regions/ExcludeRegionSettings.h"

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"

namespace {

// Ties the fields of ExcludeRegionSettings to their keys in one table that both reading and
// writing use, so the two cannot disagree about a key. Reading opens the store itself, while
// writing fills the caller's.
std::u16string IniPath(const std::u16string& dotFolder) { return dotFolder + u"\\vnkt_reg.ini"; }

using S = ExcludeRegionSettings;
// The list needs PiecesSetting because its value is spread over numbered pieces; the switches are
// single keys.
constexpr SettingKey<S> kKeys[] = {
    Setting<&S::ExcludeGansho>(kExcludeGanshoKey),
    Setting<&S::ExcludeBeforeClaim>(kExcludeBeforeClaimKey),
    Setting<&S::ExcludeFreeStr>(kExcludeFreeStrKey),
    PiecesSetting<&S::FreeStrCont>(kExcludeFreeStrContKey),
};

}  // namespace

ExcludeRegionSettings ReadExcludeRegionSettings(const std::u16string& dotFolder) {
  return ReadSettings<S>(CIniFile(IniPath(dotFolder)), kExcludeRegionSection, kKeys);
}

bool SetExcludeRegionSettings(CIniFile& ini, const ExcludeRegionSettings& settings) {
  return WriteSettings(ini, kExcludeRegionSection, kKeys, settings);
}
