// normaldrive/options/NormalDriveOptions.cpp - reading and writing the Option keys.
#include "normaldrive/options/NormalDriveOptions.h"

#include "foundation/store/IniFile.h"

namespace {
constexpr char16_t kSection[] = u"Option";
}

NormalDriveOptions ReadNormalDriveOptions(const std::u16string& settingsPath) {
  const CIniFile ini(settingsPath);
  const NormalDriveOptions d;
  NormalDriveOptions o;
  o.ShijigoDriveChoicesClose = ini.GetInt(kSection, u"ShijigoDriveChoicesClose", d.ShijigoDriveChoicesClose);
  o.ShijigoDriveChoices = ini.GetInt(kSection, u"ShijigoDriveChoices", d.ShijigoDriveChoices);
  o.ElementOnlyMode = ini.GetInt(kSection, u"ElementOnlyMode", d.ElementOnlyMode);
  o.TwoTimeInput = ini.GetBool(kSection, u"TwoTimeInput", d.TwoTimeInput);
  o.ShijigoAutoAddStr_Not = ini.GetString(kSection, u"ShijigoAutoAddStr_Not", d.ShijigoAutoAddStr_Not);
  o.ShijigoAutoAddStr = ini.GetString(kSection, u"ShijigoAutoAddStr", d.ShijigoAutoAddStr);
  o.ShijigoAutoAdd = ini.GetBool(kSection, u"ShijigoAutoAdd", d.ShijigoAutoAdd);
  o.InputFormatInFugouSetsumei =
      ini.GetString(kSection, u"InputFormatInFugouSetsumei", d.InputFormatInFugouSetsumei);
  o.InputFormatDefault = ini.GetString(kSection, u"InputFormatDefault", d.InputFormatDefault);
  o.AutoSuperSubScript = ini.GetBool(kSection, u"AutoSuperSubScript", d.AutoSuperSubScript);
  o.BackSourceDetect = ini.GetBool(kSection, u"BackSourceDetect", d.BackSourceDetect);
  o.SourceSplitShosaiSetsumei = ini.GetBool(kSection, u"SourceSplitShosaiSetsumei", d.SourceSplitShosaiSetsumei);
  o.SourceSplitJissiKeitai = ini.GetBool(kSection, u"SourceSplitJissiKeitai", d.SourceSplitJissiKeitai);
  o.SourceSplitShoruimei = ini.GetBool(kSection, u"SourceSplitShoruimei", d.SourceSplitShoruimei);
  return o;
}

bool SetNormalDriveOptions(CIniFile& ini, const NormalDriveOptions& o) {
  bool ok = true;
  ok &= ini.SetBool(kSection, u"SourceSplitShoruimei", o.SourceSplitShoruimei);
  ok &= ini.SetBool(kSection, u"SourceSplitShosaiSetsumei", o.SourceSplitShosaiSetsumei);
  ok &= ini.SetBool(kSection, u"SourceSplitJissiKeitai", o.SourceSplitJissiKeitai);
  ok &= ini.SetBool(kSection, u"BackSourceDetect", o.BackSourceDetect);
  ok &= ini.SetBool(kSection, u"AutoSuperSubScript", o.AutoSuperSubScript);
  ok &= ini.SetString(kSection, u"InputFormatDefault", o.InputFormatDefault);
  ok &= ini.SetString(kSection, u"InputFormatInFugouSetsumei", o.InputFormatInFugouSetsumei);
  ok &= ini.SetBool(kSection, u"ShijigoAutoAdd", o.ShijigoAutoAdd);
  ok &= ini.SetString(kSection, u"ShijigoAutoAddStr", o.ShijigoAutoAddStr);
  ok &= ini.SetString(kSection, u"ShijigoAutoAddStr_Not", o.ShijigoAutoAddStr_Not);
  ok &= ini.SetBool(kSection, u"TwoTimeInput", o.TwoTimeInput);
  ok &= ini.SetInt(kSection, u"ElementOnlyMode", o.ElementOnlyMode);
  ok &= ini.SetInt(kSection, u"ShijigoDriveChoicesClose", o.ShijigoDriveChoicesClose);
  ok &= ini.SetInt(kSection, u"ShijigoDriveChoices", o.ShijigoDriveChoices);
  return ok;
}
