// normaldrive/options/NormalDriveOptions.cpp - reading and writing the Option keys.
#include "normaldrive/options/NormalDriveOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"

namespace {

// Ties each member of the options struct to its key once, in a table that both reading and writing
// walk, so the two directions cannot drift apart. A new setting needs a member with its default
// and a row here; without the row it would be neither loaded nor stored.
constexpr char16_t kSection[] = u"Option";

using O = NormalDriveOptions;
// The keys in the order they are written.
constexpr SettingKey<O> kKeys[] = {
    Setting<&O::SourceSplitShoruimei>(u"SourceSplitShoruimei"),
    Setting<&O::SourceSplitShosaiSetsumei>(u"SourceSplitShosaiSetsumei"),
    Setting<&O::SourceSplitJissiKeitai>(u"SourceSplitJissiKeitai"),
    Setting<&O::BackSourceDetect>(u"BackSourceDetect"),
    Setting<&O::AutoSuperSubScript>(u"AutoSuperSubScript"),
    Setting<&O::InputFormatDefault>(u"InputFormatDefault"),
    Setting<&O::InputFormatInFugouSetsumei>(u"InputFormatInFugouSetsumei"),
    Setting<&O::ShijigoAutoAdd>(u"ShijigoAutoAdd"),
    Setting<&O::ShijigoAutoAddStr>(u"ShijigoAutoAddStr"),
    Setting<&O::ShijigoAutoAddStr_Not>(u"ShijigoAutoAddStr_Not"),
    Setting<&O::TwoTimeInput>(u"TwoTimeInput"),
    Setting<&O::ElementOnlyMode>(u"ElementOnlyMode"),
    Setting<&O::ShijigoDriveChoicesClose>(u"ShijigoDriveChoicesClose"),
    Setting<&O::ShijigoDriveChoices>(u"ShijigoDriveChoices"),
};

}  // namespace

// The store is a temporary that ends with this statement; the options are returned by value.
NormalDriveOptions ReadNormalDriveOptions(const std::u16string& settingsPath) {
  return ReadSettings<NormalDriveOptions>(CIniFile(settingsPath), kSection, kKeys);
}

// Changes only the store it is given. The caller must pass the result on to the save step, as
// EditNormalDriveOptions does.
bool SetNormalDriveOptions(CIniFile& ini, const NormalDriveOptions& options) {
  return WriteSettings(ini, kSection, kKeys, options);
}
