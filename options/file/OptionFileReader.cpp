// options/file/OptionFileReader.cpp - the setting lines of an option file, first occurrence of each name.
#include "options/file/OptionFileReader.h"

#include "options/file/OptionFileFormat.h"

const std::u16string* OptionFileBody::Find(const std::u16string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

void OptionFileBody::AddLine(const std::u16string& line) {
  // Each line is looked up on its own: a value may hold any text, also what
  // would separate entries of a packed list, and still names no other key.
  const auto eq = line.find(u'=');
  if (eq == std::u16string::npos) return;
  values_.try_emplace(line.substr(0, eq), line.substr(eq + 1));
}

std::optional<OptionFileBody> ParseOptionFile(const BstrList& lines) {
  if (lines.Count() == 0 || lines.ItemAt(0) != kOptionFileStartMarker) return std::nullopt;
  OptionFileBody body;
  for (std::int64_t n = 1; n < lines.Count(); ++n) {
    const std::u16string& line = lines.ItemAt(n);
    if (line == kOptionFileEndMarker) break;
    body.AddLine(line);
  }
  return body;
}
