// normaldrive/options/NormalDriveOptions.h - the fourteen settings that tune the activation at the caret.
//
// They live in section Option of the settings file; every reader reads its
// key at each use with the defaults below, so a change takes effect at the
// next activation.
#pragma once

#include <cstdint>
#include <string>

class CIniFile;

/// The normal-drive settings, each at its default.
struct NormalDriveOptions {
  bool SourceSplitShoruimei = false;       ///< cut the search source at 【書類名】
  bool SourceSplitShosaiSetsumei = false;  ///< cut it at 【発明の詳細な説明】
  bool SourceSplitJissiKeitai = false;     ///< cut it at the embodiment headings
  bool BackSourceDetect = true;            ///< search after the caret too
  bool AutoSuperSubScript = true;          ///< super/subscript after typing a candidate
  std::u16string InputFormatDefault = u"<要素名><符号>";            ///< at most 60 characters
  std::u16string InputFormatInFugouSetsumei = u"<符号>　<要素名>";  ///< in 【符号の説明】
  bool ShijigoAutoAdd = false;             ///< add a demonstrative to a candidate found before the caret
  std::u16string ShijigoAutoAddStr = u"前記";                           ///< "/"-separated
  std::u16string ShijigoAutoAddStr_Not = u"この|これら|これらの|その|各";  ///< a regular expression
  bool TwoTimeInput = true;                ///< the demonstrative by a second input
  std::int64_t ElementOnlyMode = 1;        ///< 1 off, 2 in 【請求項N】, 3 always
  std::int64_t ShijigoDriveChoicesClose = 1;  ///< 1..15, after この and the like
  std::int64_t ShijigoDriveChoices = 5;       ///< 1..15, after 前記 and the like
};

/// The settings of section Option of the settings file at `settingsPath`
/// (missing keys and a missing file give the defaults). Never writes.
[[nodiscard]] NormalDriveOptions ReadNormalDriveOptions(const std::u16string& settingsPath);

/// Sets the fourteen settings in `ini`, the store of the settings file
/// (booleans "True"/"False", texts as they are, numbers in decimal); the
/// caller saves it. Returns false when the store refused a value (a text
/// holding a line break): the caller then saves none of them.
bool SetNormalDriveOptions(CIniFile& ini, const NormalDriveOptions& options);
