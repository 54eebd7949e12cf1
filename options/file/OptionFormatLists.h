// options/file/OptionFormatLists.h - the three format lists of the option file.
//
// In the settings file an entry NN (01 to 99) keeps its text in 64-character
// pieces under NN+"01", NN+"02", ... and a second value under NN+"d" (claim
// and figure formats: the format-drive string) or NN+"n" (expansion formats:
// the name); a list ends at the first entry whose text is empty. In the file
// a list is a count line and two lines per entry:
//
//   Format_Claim\ClaimFmtCount=2
//   Format_Claim\c01=<text>        Format_Claim\c01d=<drive string>
//   Format_Claim\c02=<text>        Format_Claim\c02d=<drive string>
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/strings/BstrList.h"

class CIniFile;
class OptionFileBody;

struct FormatListSpec {
  const char16_t* Section;     ///< "Format_Claim", "Format_Fig", "Format_Expand"
  const char16_t* CountKey;    ///< "ClaimFmtCount", ...
  const char16_t* LinePrefix;  ///< "c", "f", "ex": text line key = prefix + NN
  char16_t SecondSuffix;       ///< u'd' or u'n'
  /// Claim and figure texts and drive strings go out in the escaped stored
  /// form; expansion entries are copied as stored.
  bool Escaped;
};

[[nodiscard]] const FormatListSpec& ClaimFormatList();
[[nodiscard]] const FormatListSpec& FigFormatList();
[[nodiscard]] const FormatListSpec& ExpandFormatList();

/// The most entries a list holds.
inline constexpr std::int64_t kMaxFormatEntries = 99;

/// A format text or drive string in its escaped stored form: every blank
/// "<~@nsp@~>", every U+3000 "<~@wsp@~>", every CR "<~@r@~>". A text already
/// in that form comes back unchanged.
[[nodiscard]] std::u16string EscapeFormatText(std::u16string_view text);

/// Appends the count line and the entry lines of `list` as `ini` holds it:
/// entries from 01 up to the first empty text, at most 99, the second line
/// written also when empty. Returns the number of entries written.
std::int64_t AppendFormatListLines(const CIniFile& ini, const FormatListSpec& list, BstrList& lines);

/// What taking one list from a file did.
struct FormatListImport {
  bool CountFound = false;  ///< a usable count line was there: the list was replaced
  std::int64_t Count = 0;   ///< entries asked for by it, at most 99
};

/// Replaces `list` in `ini` by the file's entries when the body holds its
/// count line as half-width digits: entries 01 to 99 are removed first, then
/// entries 1 to count are stored (a text line present as the entry's text in
/// pieces, a second line present under NN+"d" or NN+"n"); lines beyond the
/// count are ignored. A count of more than 99 takes 99. A count line that is
/// not such a number leaves the list as it was, with a note. A text longer
/// than the store's 1280 characters is stored cut, with a note; a value the
/// store refuses is left out, with a note. Notes go to `notes`, one line each.
FormatListImport ImportFormatList(CIniFile& ini, const OptionFileBody& body, const FormatListSpec& list,
                                  std::vector<std::u16string>& notes);
