// recognition/regions/ExcludeRegionSettings.h - which regions of the document the searches leave out.
//
// Section ExcludeRegion of the settings file holds three switches and the
// free-string list. Every search that honours the regions reads them afresh:
//
//   ExcludeRegionSettings s = ReadExcludeRegionSettings(dotFolder);
//   if (s.ExcludeFreeStr) ...
#pragma once

#include <string>

class CIniFile;

/// Section of the settings file and its keys.
inline constexpr char16_t kExcludeRegionSection[] = u"ExcludeRegion";
inline constexpr char16_t kExcludeGanshoKey[] = u"ExcludeGansho";
inline constexpr char16_t kExcludeBeforeClaimKey[] = u"ExcludeBeforeClaim";
inline constexpr char16_t kExcludeFreeStrKey[] = u"ExcludeFreeStr";
/// Long value, kept in numbered pieces of 64 characters.
inline constexpr char16_t kExcludeFreeStrContKey[] = u"ExcludeFreeStrCont";
/// The free-string list read when none (or an empty one) is stored: the
/// cited patent and non-patent literature fields; "○" stands for a number.
inline constexpr char16_t kExcludeFreeStrContDefault[] = u"特許文献○|非特許文献○";

struct ExcludeRegionSettings {
  /// Leave out the request part (【書類名】特許願 ... up to the next 【書類名】).
  bool ExcludeGansho = false;
  /// Leave out everything in front of the claims' 【書類名】.
  bool ExcludeBeforeClaim = false;
  /// Leave out the fields whose headings match FreeStrCont.
  bool ExcludeFreeStr = false;
  /// Field names as alternatives of a regular expression, "|" between them.
  std::u16string FreeStrCont = kExcludeFreeStrContDefault;
};

/// The settings of section ExcludeRegion in `dotFolder` + "\vnkt_reg.ini",
/// each missing key at its default (all switches off, the default list; an
/// empty stored list reads as the default). A missing file, or an empty
/// `dotFolder`, gives the defaults. Never writes the file.
[[nodiscard]] ExcludeRegionSettings ReadExcludeRegionSettings(const std::u16string& dotFolder);

/// Sets the three switches ("True"/"False") and the list (its old pieces
/// removed first) in `ini`, the store of `dotFolder` + "\vnkt_reg.ini"; the
/// caller saves it. Returns false when the store refused a value, as it does
/// a list that holds a CR, LF or U+0000 (the settings file keeps one setting
/// per line, so such a list cannot be stored as typed): the caller then
/// saves nothing rather than half of the settings.
bool SetExcludeRegionSettings(CIniFile& ini, const ExcludeRegionSettings& settings);
