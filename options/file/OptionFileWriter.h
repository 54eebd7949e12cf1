// options/file/OptionFileWriter.h - the text of an option file from the settings file.
//
//   OptionFileText f = BuildOptionFileText(ini, groups, ShortVersionText(k.State().Version));
//   WriteTextFileUtf8(path, f.Text);   // the mark goes in front
#pragma once

#include <string>
#include <string_view>

#include "options/file/OptionFileFormat.h"

class CIniFile;

struct OptionFileText {
  /// The start marker, the version line, the lines of each chosen group in
  /// group order, the end marker; every line ended by CR LF.
  std::u16string Text;
  /// One save-log line per chosen group, in group order, with the format
  /// counts filled in.
  std::u16string SaveLog;
};

/// Reads every chosen group's settings from `ini` (only read), each missing
/// key at its default; long values whole, format texts and drive strings in
/// their escaped stored form.
[[nodiscard]] OptionFileText BuildOptionFileText(const CIniFile& ini, const OptionGroupFlags& groups,
                                                 std::u16string_view shortVersion);
