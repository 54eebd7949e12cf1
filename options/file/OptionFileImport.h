// options/file/OptionFileImport.h - taking an option file's settings into the settings file, and the read log.
//
//   std::optional<OptionFileBody> body = ParseOptionFile(lines);
//   CIniFile ini(settingsPath);
//   OptionImport r = ImportOptionFile(ini, *body);
//   if (ini.Save()) show(OptionReadLog(r));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "options/file/OptionFileFormat.h"

class CIniFile;
class OptionFileBody;

struct OptionImport {
  /// Per group: at least one of its lines was taken; for the format groups,
  /// one of their count lines was.
  OptionGroupFlags Present{};
  std::int64_t ClaimCount = 0;   ///< of the claim count line (0 without one)
  std::int64_t FigCount = 0;     ///< of the figure count line
  std::int64_t ExpandCount = 0;  ///< of the expansion count line
  /// One read-log line per value refused or cut.
  std::vector<std::u16string> Notes;

  [[nodiscard]] bool AnyPresent() const;
};

/// Takes the groups in group order into `ini` (not saved): each plain line
/// found and acceptable (OptionValueChecks.h) sets its key, long values in
/// pieces; the format lists are replaced whole when their count line is
/// found (OptionFormatLists.h); a found expansion count deletes
/// Option\LastSelExpFmt; group 4 or 6 present sets Option\RegEditSw to
/// "Modified". Values refused or cut are named in Notes.
OptionImport ImportOptionFile(CIniFile& ini, const OptionFileBody& body);

/// The lines of the read log, one per present group, in the order 1, 2, 4,
/// 3, 5, 6, 7, 8, 9, 10 with the format counts filled in.
[[nodiscard]] std::u16string OptionReadLog(const OptionImport& r);

/// The notes after a heading, or "" when there are none.
[[nodiscard]] std::u16string OptionImportNotes(const OptionImport& r);
