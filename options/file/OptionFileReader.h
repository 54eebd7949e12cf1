// options/file/OptionFileReader.h - the lines of an option file as a lookup of setting lines.
//
//   std::optional<OptionFileBody> body = ParseOptionFile(ReadTextFileLinesAsIs(path));
//   if (!body) ...                                   // not an option file
//   if (const std::u16string* v = body->Find(u"Option\\SBarOut")) ...
//
// Line 1 must be exactly "varnoke_option_data". The body runs from line 2 up
// to the first line that is exactly "end_of_varnoke_option_data" (to the
// last line without one). A body line is a setting when it holds "=": its
// name is the text before the first "=", its value the whole rest of the
// line, whatever it holds. The first line of a name counts; names compare
// exactly (letter case included). Other lines are ignored.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "foundation/strings/BstrList.h"

class OptionFileBody {
 public:
  /// The value of the first body line named `name` (section + "\" + key), or
  /// nullptr when the body has none. The pointer lives as long as the body.
  [[nodiscard]] const std::u16string* Find(const std::u16string& name) const;
  /// Takes one body line (see above); a later line of a name already taken
  /// changes nothing.
  void AddLine(const std::u16string& line);
  /// Number of distinct names taken.
  [[nodiscard]] std::size_t Size() const { return values_.size(); }

 private:
  std::unordered_map<std::u16string, std::u16string> values_;
};

/// The body of the file's lines, or nullopt when there is no line or the
/// first is not exactly the start marker. Cost: linear in the text.
[[nodiscard]] std::optional<OptionFileBody> ParseOptionFile(const BstrList& lines);
