// options/file/OptionFileFormat.h - the option file (*.vnopt): its markers, its ten settings groups and their lines.
//
// An option file carries chosen groups of the settings file so that the user
// can keep them aside, move them to another installation and load them back:
//
//   EF BB BF                                   (UTF-8 byte-order mark)
//   varnoke_option_data                        (every line ends with CR LF)
//   varnokeversion=1.0                         (informative; reading ignores it)
//   Option\SBarOut=2                           (section \ key = value)
//   ...                                        (the chosen groups, in group order)
//   Format_Claim\ClaimFmtCount=2               (a format list: count, then
//   Format_Claim\c01=...   Format_Claim\c01d=...  text and second line per entry)
//   end_of_varnoke_option_data
//
// Values are the texts of the settings file, copied as stored: they never
// hold a line break. The tables below are the only definition of the lines;
// the writer (OptionFileWriter.h) and the loader (OptionFileImport.h) follow
// them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr char16_t kOptionFileStartMarker[] = u"varnoke_option_data";
inline constexpr char16_t kOptionFileEndMarker[] = u"end_of_varnoke_option_data";
inline constexpr char16_t kOptionFileVersionPrefix[] = u"varnokeversion=";

/// The settings groups, in file order.
enum class OptionGroup {
  Basic,
  NormalDrive,
  NumeralTable,
  QuoteFormats,
  EdeParameters,
  ExpandFormats,
  ClaimDependency,
  FigureReference,
  InfoWindow,
  ExcludeRegion,
};
inline constexpr std::size_t kOptionGroupCount = 10;
/// One flag per group, indexed by the group's place in file order.
using OptionGroupFlags = std::array<bool, kOptionGroupCount>;

[[nodiscard]] constexpr std::size_t GroupIndex(OptionGroup g) { return static_cast<std::size_t>(g); }

/// How a value stands in the settings file.
enum class OptionValueForm {
  Bool,  ///< "True"/"False" as stored, not normalised
  Int,   ///< a decimal number as stored
  Text,  ///< one line of text
  Long,  ///< kept in 64-character pieces key+"01", key+"02", ...; one whole line here
};

/// One setting line of a group.
struct OptionKeyLine {
  const char16_t* Section;
  const char16_t* Key;       ///< as the file spells it (case-sensitive on reading)
  OptionValueForm Form;
  const char16_t* Default;   ///< written when the settings file lacks the key;
                             ///< nullptr: never written, only taken on reading
  const char16_t* StoreKey;  ///< the settings file's key when it differs, else nullptr

  [[nodiscard]] std::u16string LineName() const;  ///< Section + "\" + Key
  [[nodiscard]] const char16_t* SettingsKey() const { return StoreKey ? StoreKey : Key; }
};

struct OptionGroupInfo {
  OptionGroup Group;
  int CheckBoxId;            ///< its check box in dialog 230
  const char16_t* Caption;
  std::span<const OptionKeyLine> Keys;  ///< empty for the format-list groups
  /// The line of the save log and of the read log ("@c", "@f", "@" stand for
  /// format counts where the group carries lists).
  const char16_t* SavedLogLine;
  const char16_t* ReadLogLine;
};

/// The ten groups in file order.
[[nodiscard]] std::span<const OptionGroupInfo> OptionGroups();
[[nodiscard]] const OptionGroupInfo& OptionGroupOf(OptionGroup g);

/// Section Option keys that loading formats touches besides the lists.
inline constexpr char16_t kRegEditSwKey[] = u"RegEditSw";
inline constexpr char16_t kLastSelExpFmtKey[] = u"LastSelExpFmt";
inline constexpr char16_t kLastAccessFolderKey[] = u"LastAccessFolder";

/// The short form of the kernel's version text that the version line
/// carries: lower-cased (A to Z), cut before the first "build", every
/// "version " removed, then the last character dropped (empty when fewer than
/// two remain). "Version 1.23 Build 456 (64bit)" gives "1.23".
[[nodiscard]] std::u16string ShortVersionText(std::u16string_view versionText);
