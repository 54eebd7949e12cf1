#include "formats/FormatStore.h"

#include "formats/FormatEscapes.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"

namespace {

std::u16string SecondKey(FormatSection section, std::int64_t n) {
  return IntToStr2(n) + (section == FormatSection::Expand ? u"n" : u"d");
}

bool ValueStorable(std::u16string_view value) {
  return value.find_first_of(std::u16string_view(u"\n\0", 2)) == std::u16string_view::npos;
}

bool EntryStorable(FormatSection section, const FormatEntry& e) {
  const std::u16string text = FormatEscapeEncode(e.Text);
  if (e.Text.empty() || text.size() > kMaxStoredFormatChars || !ValueStorable(text)) return false;
  if (section == FormatSection::Expand)
    return ValueStorable(e.Name) && e.Name.find(u'\r') == std::u16string::npos;
  return ValueStorable(FormatEscapeEncode(e.DriveString));
}

}  // namespace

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
    if (!EntryStorable(section, entries[i])) {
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
  for (; n <= kMaxFormatEntries; ++n) {
    ini.DeletePieces(name, IntToStr2(n));
    ini.DeleteKey(name, SecondKey(section, n));
  }
  return true;
}

std::vector<FormatEntry> StartingFormats(FormatSection section) {
  switch (section) {
    case FormatSection::Claim:
      return {
          {u"請求項<cn>においては、<～した>ものである。", u"請求項<cn>においては、", u""},
          {u"請求項<cn>に示すように、<～した>ので、", u"請求項<cn>に示すように、", u""},
          {u"請求項<cn>の発明は、<～した>、<hms>である。", u"請求項<cn>の発明は、", u""},
          {u"第<cn>の発明は、<～した>、<hms>である。", u"第<cn>の発明は、", u""},
          {u"第<cn>の発明では、<～した>ので、", u"第<cn>の発明では、", u""},
          {u"第<cn>の発明の<hms>は、<～した>ことを特徴とする。", u"第<cn>の発明の", u""},
          {u"[独:本発明の第<cin>の観点によれば、<claimcont jd ss sr fo ik>、<hms>が提供される。<s>]"
           u"[従:前記の<hms>においては、<claimcont jd ss sr fo ik>ことが好ましい。<s>]",
           u"●<cn>", u""},
      };
    case FormatSection::Fig:
      return {
          {u"図<fn>は<～図>、", u"図<fn>は", u""},
          {u"図<fn>は、<～図>である。", u"図<fn>は、", u""},
          {u"図<fn>には<～が示され>、", u"図<fn>には", u""},
      };
    case FormatSection::Expand: break;
  }
  return {
      {u"\u3000【００００】\r\u3000\r", u"", u"段落番号"},
      {u"【請求項<n>】\r\u3000～したことを特徴とする●●。\r", u"", u"【請求項○】"},
      {u"【図<n>】\u3000～を示す●●図。\r", u"", u"【図○】"},
      {u"\u3000【００００】\r\u3000●<cn>\r\u3000【００００】\r\u3000これによれば、（ここに請求項<cn>の効果を入力します）。\r",
       u"", u"解決手段と効果（サンプル）"},
  };
}
