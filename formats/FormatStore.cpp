/*
 * Reads and writes numbered lists of format entries in a settings store. Each entry has its text,
 * stored in pieces, and a second key whose suffix depends on the section. Writing checks every
 * entry before the first change, so a refusal leaves the old list intact. Reading stops at the
 * first empty text, which is why an empty text is refused on writing.
 */
#include "formats/FormatStore.h"

#include "formats/FormatEscapes.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"

namespace {

std::u16string SecondKey(FormatSection section, std::int64_t n) {
  return IntToStr2(n) + (section == FormatSection::Expand ? u"n" : u"d");
}

bool ValueStorable(std::u16string_view value) {
  // The explicit length 2 keeps U+0000 in the search set; a view made from the bare literal would
  // end before it.
  return value.find_first_of(std::u16string_view(u"\n\0", 2)) == std::u16string_view::npos;
}

}  // namespace

bool FormatEntryStorable(FormatSection section, const FormatEntry& e) {
  const std::u16string text = FormatEscapeEncode(e.Text);
  // The limit applies to the escaped text: a space takes nine characters, so 140 spaces fill the
  // 1260 exactly and 141 are refused.
  if (e.Text.empty() || text.size() > kMaxStoredFormatChars || !ValueStorable(text)) return false;
  if (section == FormatSection::Expand)
    return ValueStorable(e.Name) && e.Name.find(u'\r') == std::u16string::npos;
  return ValueStorable(FormatEscapeEncode(e.DriveString));
}

std::u16string_view FormatSectionName(FormatSection section) {
  switch (section) {
    case FormatSection::Claim: return u"Format_Claim";
    case FormatSection::Fig: return u"Format_Fig";
    case FormatSection::Expand: break;
  }
  return u"Format_Expand";
}

std::vector<FormatEntry> ReadFormatList(const CIniFile& ini, FormatSection section) {
  const std::u16string_view name = FormatSectionName(section);
  std::vector<FormatEntry> list;
  for (std::int64_t n = 1; n <= kMaxFormatEntries; ++n) {
    const std::u16string text = ini.GetLongString(name, IntToStr2(n), u"");
    if (text.empty()) break;
    FormatEntry e;
    e.Text = FormatEscapeDecode(text);
    const std::u16string second = ini.GetString(name, SecondKey(section, n), u"");
    if (section == FormatSection::Expand) e.Name = second;
    else e.DriveString = FormatEscapeDecode(second);
    list.push_back(std::move(e));
  }
  return list;
}

bool WriteFormatList(CIniFile& ini, FormatSection section, const std::vector<FormatEntry>& entries,
                     std::int64_t* refusedEntry) {
  if (refusedEntry) *refusedEntry = 0;
  if (static_cast<std::int64_t>(entries.size()) > kMaxFormatEntries) return false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!FormatEntryStorable(section, entries[i])) {
      if (refusedEntry) *refusedEntry = static_cast<std::int64_t>(i) + 1;
      return false;
    }
  }
  const std::u16string_view name = FormatSectionName(section);
  std::int64_t n = 1;
  for (const FormatEntry& e : entries) {
    ini.SetLongString(name, IntToStr2(n), FormatEscapeEncode(e.Text));
    ini.SetString(name, SecondKey(section, n),
                  section == FormatSection::Expand ? e.Name : FormatEscapeEncode(e.DriveString));
    ++n;
  }
  // After three entries n is 4 here, and 04 to 99 are cleared; otherwise the tail of a longer old
  // list would be read as part of the new one.
  for (; n <= kMaxFormatEntries; ++n) {
    ini.DeletePieces(name, IntToStr2(n));
    ini.DeleteKey(name, SecondKey(section, n));
  }
  return true;
}
