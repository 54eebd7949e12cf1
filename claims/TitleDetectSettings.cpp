// claims/TitleDetectSettings.cpp - loading the title method and its patterns.
#include "claims/TitleDetectSettings.h"

#include "foundation/store/IniFile.h"
#include "recognition/ede/EdePatternLoading.h"

// The patterns are gathered in a local set first and then copied into `out` by SetEde, so later
// changes to `pattern` reach `out` only through another call.
void LoadTitleDetectSettings(const CMPattern& pattern, const std::u16string& iniPath,
                             TitleExtractSettings& out) {
  EdePatternSet patterns;
  LoadPatternsFromMPattern(pattern, patterns);
  out.SetEde(patterns);
  CIniFile ini(iniPath);
  out.Method = ini.GetString(u"Option", u"MeishouDetectMethod", u"RUTA");
}
