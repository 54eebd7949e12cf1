// formats/FormatStore.h - the three lists of user formats in the settings file.
//
// Sections Format_Claim (claim formats), Format_Fig (figure formats) and
// Format_Expand (numeric-expansion formats) of vnkt_reg.ini hold numbered
// entries 01 to 99:
//
//   Format_Claim\0101=請求項<cn>においては、<～した>ものである。   (text, piece 01)
//   Format_Claim\01d=請求項<cn>においては、                      (drive string)
//   Format_Expand\0301=【図<n>】<~@wsp@~>～を示す●●図。<~@r@~>
//   Format_Expand\03n=【図○】                                   (name)
//
// The text of entry NN is escaped (FormatEscapes.h) and cut into pieces of 64
// characters under NN01, NN02, ... (CIniFile::SetLongString); the reader
// joins the pieces first and decodes afterwards, so a piece may end inside an
// escape. The drive string NNd (claim and figure formats) is escaped in one
// value; the name NNn (numeric-expansion formats) is stored as typed. There is
// no count key: a list is the run of entries from 01 up to, and not
// including, the first whose text is empty; an entry after a gap is never
// read.
//
//   CIniFile ini(settingsPath);
//   std::vector<FormatEntry> claims = ReadFormatList(ini, FormatSection::Claim);
//   claims.push_back({u"図<fn>は、<～図>である。", u"図<fn>は、", u""});
//   if (!WriteFormatList(ini, FormatSection::Claim, claims)) ...   // nothing changed
//
// The kernel holds the claim and figure lists once loaded (FormatLists.h);
// a writer of those two sections clears KernelState::FormatListsLoaded
// afterwards so that the next reader loads them again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CIniFile;

enum class FormatSection { Claim, Fig, Expand };

/// The most entries a list holds.
inline constexpr std::int64_t kMaxFormatEntries = 99;
/// The longest escaped text that one entry can store: 20 pieces, each at
/// least 63 characters (a piece ends early rather than split a surrogate pair).
inline constexpr std::size_t kMaxStoredFormatChars = 20 * 63;

/// One entry, its texts decoded.
struct FormatEntry {
  std::u16string Text;         ///< the format text; never empty inside a list
  std::u16string DriveString;  ///< Format_Claim and Format_Fig: "" when none
  std::u16string Name;         ///< Format_Expand: the name shown to the user

  friend bool operator==(const FormatEntry&, const FormatEntry&) = default;
};

/// "Format_Claim", "Format_Fig" or "Format_Expand".
[[nodiscard]] std::u16string_view FormatSectionName(FormatSection section);

/// The list of `section` as stored in `ini`: entries 01, 02, ... up to the
/// first with an empty text, at most kMaxFormatEntries. Texts and drive
/// strings are decoded; names are as stored. A missing section or file gives
/// an empty list. Cost: one lookup per piece and key read.
[[nodiscard]] std::vector<FormatEntry> ReadFormatList(const CIniFile& ini, FormatSection section);

/// Replaces the list of `section` in `ini` by `entries`: entries 01 to
/// count written (texts escaped and cut into pieces, drive strings escaped,
/// names as they are; Format_Expand entries write no drive string and the
/// others no name), then the pieces and the NNd or NNn key of every number
/// from count + 1 to 99 deleted. The store is changed in memory; the caller
/// saves it (or lets it save when it goes).
///
/// Returns false and changes nothing when the list cannot be stored whole:
/// more than kMaxFormatEntries entries (`refusedEntry` 0), or an entry whose
/// text is empty (it would end the list there), whose escaped text is longer
/// than kMaxStoredFormatChars, or whose text, drive string or name holds a
/// character the settings file cannot keep in a value (a line feed or U+0000;
/// a name also no CR); `refusedEntry` is then that entry's number from 1.
bool WriteFormatList(CIniFile& ini, FormatSection section, const std::vector<FormatEntry>& entries,
                     std::int64_t* refusedEntry = nullptr);

/// True when WriteFormatList can store `entry` in `section` whole: its text
/// is not empty, its escaped text is at most kMaxStoredFormatChars long, and
/// no text holds a character a value cannot keep (see WriteFormatList).
/// Editors check this before they hand an entry on.
[[nodiscard]] bool FormatEntryStorable(FormatSection section, const FormatEntry& entry);
