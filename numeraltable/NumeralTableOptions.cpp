// numeraltable/NumeralTableOptions.cpp - reading and writing the keys of Option_Fugouhyou.
#include "numeraltable/NumeralTableOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"

namespace {

using O = NumeralTableOptions;
// The truth values in the order of the section, then the user's headings.
constexpr SettingKey<O> kKeys[] = {
    Setting<&O::Kugiri>(u"Kugiri"),
    Setting<&O::KugiriShoruimei>(u"KugiriShoruimei"),
    Setting<&O::KugiriJissikeitai>(u"KugiriJissikeitai"),
    Setting<&O::KugiriOther>(u"KugiriOther"),
    Setting<&O::KakkoDel>(u"KakkoDel"),
    Setting<&O::DetectWordFugou>(u"DetectWordFugou"),
    Setting<&O::GrayOut>(u"GrayOut"),
    Setting<&O::RightAlign>(u"RightAlign"),
    Setting<&O::BlankFugouOut>(u"BlankFugouOut"),
    Setting<&O::DisUniteCheck>(u"DisUniteCheck"),
    Setting<&O::ShijigoCheck>(u"ShijigoCheck"),
    Setting<&O::DisUniteCheckFugou>(u"DisUniteCheck_Fugou"),
    Setting<&O::KugiriOtherText>(u"KugiriOtherText"),
};

}  // namespace

// The file is opened anew on each call, so settings saved since the last run take effect. A key
// string changed in kKeys would no longer match existing files, and that option would read as its
// default.
NumeralTableOptions ReadNumeralTableOptions(const std::u16string& settingsPath) {
  return ReadSettings<NumeralTableOptions>(CIniFile(settingsPath), kNumeralTableOptionsSection, kKeys);
}

// Reading and writing share kKeys, so a new option needs its field and one row there to take part
// in both. This changes the caller's store and does not save it.
bool SetNumeralTableOptions(CIniFile& ini, const NumeralTableOptions& options) {
  return WriteSettings(ini, kNumeralTableOptionsSection, kKeys, options);
}
