// recognition/regions/ExcludeRegionSettings.cpp - reading and writing section ExcludeRegion.
#include "recognition/regions/ExcludeRegionSettings.h"

#include "foundation/store/IniFile.h"

namespace {

std::u16string IniPath(const std::u16string& dotFolder) { return dotFolder + u"\\vnkt_reg.ini"; }

}  // namespace

ExcludeRegionSettings ReadExcludeRegionSettings(const std::u16string& dotFolder) {
  const CIniFile ini(IniPath(dotFolder));
  ExcludeRegionSettings s;
  s.ExcludeGansho = ini.GetBool(kExcludeRegionSection, kExcludeGanshoKey, false);
  s.ExcludeBeforeClaim = ini.GetBool(kExcludeRegionSection, kExcludeBeforeClaimKey, false);
  s.ExcludeFreeStr = ini.GetBool(kExcludeRegionSection, kExcludeFreeStrKey, false);
  s.FreeStrCont = ini.GetLongString(kExcludeRegionSection, kExcludeFreeStrContKey,
                                    kExcludeFreeStrContDefault);
  return s;
}

bool SetExcludeRegionSettings(CIniFile& ini, const ExcludeRegionSettings& settings) {
  if (settings.FreeStrCont.find_first_of(u"\r\n\0", 0, 3) != std::u16string::npos) return false;
  return ini.SetBool(kExcludeRegionSection, kExcludeGanshoKey, settings.ExcludeGansho) &&
         ini.SetBool(kExcludeRegionSection, kExcludeBeforeClaimKey, settings.ExcludeBeforeClaim) &&
         ini.SetBool(kExcludeRegionSection, kExcludeFreeStrKey, settings.ExcludeFreeStr) &&
         ini.SetLongString(kExcludeRegionSection, kExcludeFreeStrContKey, settings.FreeStrCont);
}
