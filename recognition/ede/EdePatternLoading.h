// recognition/ede/EdePatternLoading.h - the pattern snapshot of one operation and the EDE parameter splice.
//
// Every recognition operation starts by copying the 22 patterns the engine
// needs from the pattern object into an EdePatternSet and works on that copy
// (LoadPatternsFromMPattern). The user's own words for four of the engine's
// word lists (section EdePrm of the settings file) are spliced into the
// pattern object at the marker "@~@^@" (ApplyEdePrm); PatternInit then
// composes the patterns the engine reads. The Word side's order is
// PatternInit_EDE, ApplyEdePrm, PatternInit.
//
//   CMPattern pattern;                        // defaults, marker in place
//   ApplyEdePrm(pattern, dotFolder, u"", u"", u"", u"");
//   pattern.PatternInit();
//   EdePatternSet set;
//   LoadPatternsFromMPattern(pattern, set);
#pragma once

#include <string>

#include "recognition/patterns/EdePatternSet.h"
#include "recognition/patterns/MPattern.h"

/// Settings section of the EDE parameters and its four keys, with the values
/// read when a key is missing or empty.
inline constexpr char16_t kEdePrmSection[] = u"EdePrm";
inline constexpr char16_t kEdePrmGuardKey[] = u"Guard";
inline constexpr char16_t kEdePrmNotElmKey[] = u"NotElm";
inline constexpr char16_t kEdePrmNotElmAfterKey[] = u"NotElmAfter";
inline constexpr char16_t kEdePrmNotFugouButElmKey[] = u"NotFugouButElm";
inline constexpr char16_t kEdePrmGuardDefault[] = u"逃がし|凹み|ならい";
inline constexpr char16_t kEdePrmNotElmDefault[] = u"結果|結局";
inline constexpr char16_t kEdePrmNotElmAfterDefault[] = u"メートル|メガ|ピクセル";
inline constexpr char16_t kEdePrmNotFugouButElmDefault[] = u"ＬＳＩ|ＩＣ";

class CIniFile;

/// The four EDE parameters, each at the value a missing or empty key reads as.
struct EdeParameters {
  std::u16string Guard = kEdePrmGuardDefault;
  std::u16string NotElm = kEdePrmNotElmDefault;
  std::u16string NotElmAfter = kEdePrmNotElmAfterDefault;
  std::u16string NotFugouButElm = kEdePrmNotFugouButElmDefault;
};

/// The parameters as section EdePrm of `ini` holds them (long values, kept in
/// numbered pieces). Never writes.
[[nodiscard]] EdeParameters ReadEdeParameters(const CIniFile& ini);

/// Sets the four parameters in section EdePrm of `ini`, in the order above;
/// the caller saves. Returns false when the store refused a value (one
/// holding a line break): the caller then saves none of them.
bool SetEdeParameters(CIniFile& ini, const EdeParameters& parameters);

/// Reads the 22 properties of `pattern` named like the fields of
/// EdePatternSet, in field order, into a fresh record and assigns that record
/// to `out` whole (all 22 fields are overwritten). Copies the texts as the
/// object holds them and composes nothing: the composed texts are those of
/// the last PatternInit. Only std::bad_alloc can escape; `out` is then unchanged.
void LoadPatternsFromMPattern(const CMPattern& pattern, EdePatternSet& out);

/// `pattern` with every "@~@^@" replaced by `value` + `extra`, where `value`
/// first loses its trailing "|" when `dropTrailingBars` is set, and `value`
/// and `extra` each get a "|" in front when they are not empty and do not
/// begin with one. A pattern without the marker comes back unchanged.
std::u16string SpliceEdePrm(std::u16string pattern, std::u16string value, std::u16string extra,
                            bool dropTrailingBars);

/// Splices the four EDE parameters into GuardCommon, NotElm, NotElmAfter and
/// NotFugouButElm of `pattern`, in this order, each followed by its extra
/// text (the numeral table passes its own Guard extra; otherwise all four are
/// ""). The values are read as long values from section EdePrm of
/// `dotFolder` + "\vnkt_reg.ini", with their defaults; only the Guard value
/// loses trailing "|". The settings file is never written. The marker is
/// consumed: a second splice without PatternInit_EDE in between changes
/// nothing. Composes nothing (PatternInit is the caller's next step).
void ApplyEdePrm(CMPattern& pattern, const std::u16string& dotFolder, std::u16string guardExtra,
                 std::u16string notElmExtra, std::u16string notElmAfterExtra,
                 std::u16string notFugouButElmExtra);
