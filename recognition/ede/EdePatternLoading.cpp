/*
 * Carries pattern texts and the user's word lists between the settings store, the pattern object
 * and the engine's record. One key table serves both reading and writing of the lists. ApplyEdePrm
 * reads them and passes each through SpliceEdePrm back into the pattern object, from which
 * LoadPatternsFromMPattern later takes its snapshot.
 */
#include "recognition/ede/EdePatternLoading.h"

#include <utility>

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/strings/StringOps.h"

namespace {

// A field of EdeParameters without a row here is neither read nor written.
constexpr SettingKey<EdeParameters> kEdeParameterKeys[] = {
    PiecesSetting<&EdeParameters::Guard>(kEdePrmGuardKey),
    PiecesSetting<&EdeParameters::NotElm>(kEdePrmNotElmKey),
    PiecesSetting<&EdeParameters::NotElmAfter>(kEdePrmNotElmAfterKey),
    PiecesSetting<&EdeParameters::NotFugouButElm>(kEdePrmNotFugouButElmKey),
};

}  // namespace

EdeParameters ReadEdeParameters(const CIniFile& ini) {
  return ReadSettings<EdeParameters>(ini, kEdePrmSection, kEdeParameterKeys);
}

bool SetEdeParameters(CIniFile& ini, const EdeParameters& parameters) {
  return WriteSettings(ini, kEdePrmSection, kEdeParameterKeys, parameters);
}

void LoadPatternsFromMPattern(const CMPattern& pattern, EdePatternSet& out) {
  EdePatternSet fresh;
// The field name is pasted into both accessor names, so each listed field needs a matching Set and
// get_ method; index goes unused.
#define VN_EDE_LOAD_FIELD(name, index) fresh.Set##name(pattern.get_##name());
  VN_EDE_PATTERN_FIELDS(VN_EDE_LOAD_FIELD)
#undef VN_EDE_LOAD_FIELD
  out = std::move(fresh);
}

std::u16string SpliceEdePrm(std::u16string pattern, std::u16string value, std::u16string extra,
                            bool dropTrailingBars) {
  // A bar left at the end would add an empty alternative, which matches at any position. A value
  // of bars only becomes empty here.
  if (dropTrailingBars) {
    while (!value.empty() && value.back() == u'|') value.pop_back();
  }
  // With "a|b" and "c", "(x@~@^@)" becomes "(x|a|b|c)"; with both empty it becomes "(x)".
  if (!value.empty() && value.front() != u'|') value.insert(value.begin(), u'|');
  if (!extra.empty() && extra.front() != u'|') extra.insert(extra.begin(), u'|');
  ReplaceAll(pattern, kEdeSpliceMarker, value + extra);
  return pattern;
}

void ApplyEdePrm(CMPattern& pattern, const std::u16string& dotFolder, std::u16string guardExtra,
                 std::u16string notElmExtra, std::u16string notElmAfterExtra,
                 std::u16string notFugouButElmExtra) {
  EdeParameters stored = ReadEdeParameters(CIniFile(dotFolder + u"\\vnkt_reg.ini"));
  pattern.put_GuardCommon(
      SpliceEdePrm(pattern.get_GuardCommon(), std::move(stored.Guard), std::move(guardExtra), true));
  pattern.put_NotElm(SpliceEdePrm(pattern.get_NotElm(), std::move(stored.NotElm), std::move(notElmExtra), false));
  pattern.put_NotElmAfter(
      SpliceEdePrm(pattern.get_NotElmAfter(), std::move(stored.NotElmAfter), std::move(notElmAfterExtra), false));
  pattern.put_NotFugouButElm(SpliceEdePrm(pattern.get_NotFugouButElm(), std::move(stored.NotFugouButElm),
                                          std::move(notFugouButElmExtra), false));
}
