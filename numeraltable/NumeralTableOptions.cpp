// numeraltable/NumeralTableOptions.cpp - reading and writing the keys of Option_Fugouhyou.
#include "numeraltable/NumeralTableOptions.h"

#include "foundation/store/IniFile.h"

namespace {

// The truth values in the order of the section, with their keys.
template <typename Options, typename Visit>
void ForEachFlag(Options& o, Visit visit) {
  visit(u"Kugiri", o.Kugiri);
  visit(u"KugiriShoruimei", o.KugiriShoruimei);
  visit(u"KugiriJissikeitai", o.KugiriJissikeitai);
  visit(u"KugiriOther", o.KugiriOther);
  visit(u"KakkoDel", o.KakkoDel);
  visit(u"DetectWordFugou", o.DetectWordFugou);
  visit(u"GrayOut", o.GrayOut);
  visit(u"RightAlign", o.RightAlign);
  visit(u"BlankFugouOut", o.BlankFugouOut);
  visit(u"DisUniteCheck", o.DisUniteCheck);
  visit(u"ShijigoCheck", o.ShijigoCheck);
  visit(u"DisUniteCheck_Fugou", o.DisUniteCheckFugou);
}

constexpr char16_t kOtherTextKey[] = u"KugiriOtherText";

}  // namespace

NumeralTableOptions ReadNumeralTableOptions(const std::u16string& settingsPath) {
  const CIniFile ini(settingsPath);
  NumeralTableOptions o;
  ForEachFlag(o, [&ini](const char16_t* key, bool& flag) {
    flag = ini.GetBool(kNumeralTableOptionsSection, key, flag);
  });
  o.KugiriOtherText = ini.GetString(kNumeralTableOptionsSection, kOtherTextKey, o.KugiriOtherText);
  return o;
}

bool SetNumeralTableOptions(CIniFile& ini, const NumeralTableOptions& options) {
  bool ok = true;
  ForEachFlag(options, [&ini, &ok](const char16_t* key, bool flag) {
    ok &= ini.SetBool(kNumeralTableOptionsSection, key, flag);
  });
  ok &= ini.SetString(kNumeralTableOptionsSection, kOtherTextKey, options.KugiriOtherText);
  return ok;
}
