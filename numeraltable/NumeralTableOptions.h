// numeraltable/NumeralTableOptions.h - the thirteen settings of the simple numeral table.
//
// They live in section Option_Fugouhyou of the settings file. The options
// dialog (dialog 217) edits them; the simple numeral table reads them afresh
// at each run and hands the report runs what they need.
//
//   NumeralTableOptions o = ReadNumeralTableOptions(settingsPath);
//   if (o.Kugiri) ...;
//   SetNumeralTableOptions(ini, o);   // then the caller saves ini
#pragma once

#include <string>

class CIniFile;

/// Section of the settings file that holds the options.
inline constexpr char16_t kNumeralTableOptionsSection[] = u"Option_Fugouhyou";

/// The options, each at the value a missing key reads as.
struct NumeralTableOptions {
  bool Kugiri = false;             ///< split the table at the chosen headings
  bool KugiriShoruimei = true;     ///< split at 【書類名】 (with Kugiri)
  bool KugiriJissikeitai = true;   ///< split at either embodiment heading (with Kugiri)
  bool KugiriOther = false;        ///< split at the user's headings (with Kugiri)
  std::u16string KugiriOtherText;  ///< the user's headings: a regular expression, "|" between them
  bool KakkoDel = true;            ///< skip a bracket right in front of a numeral
  bool DetectWordFugou = true;     ///< words such as 符号 and 番号 may form element names
  bool GrayOut = true;             ///< print the contexts of the report lines
  bool RightAlign = false;         ///< right-aligned report lines
  bool BlankFugouOut = false;      ///< numeral-only lines
  bool DisUniteCheck = true;       ///< highlight numerals that carry different names
  bool ShijigoCheck = false;       ///< mark demonstratives (only together with GrayOut)
  bool DisUniteCheckFugou = true;  ///< list numeral variants at the end (key DisUniteCheck_Fugou)

  bool operator==(const NumeralTableOptions&) const = default;
};

/// The options of the settings file at `settingsPath`; missing keys (and a
/// missing file) give the defaults above. Truth values are "True"/"False".
/// Never writes.
[[nodiscard]] NumeralTableOptions ReadNumeralTableOptions(const std::u16string& settingsPath);

/// Sets all thirteen keys (truth values as "True"/"False") in `ini`, the store
/// of the settings file; the caller saves it. Returns false when the store
/// refused a value (a text holding a line break): the caller then saves none
/// of them.
bool SetNumeralTableOptions(CIniFile& ini, const NumeralTableOptions& options);
