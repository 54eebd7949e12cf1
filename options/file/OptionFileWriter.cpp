// options/file/OptionFileWriter.cpp - the lines of the chosen groups, as the settings file holds them.
#include "options/file/OptionFileWriter.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "options/file/OptionFormatLists.h"

namespace {

std::u16string LineOf(const CIniFile& ini, const OptionKeyLine& k) {
  switch (k.Form) {
    case OptionValueForm::Bool:
      // The string_view makes this a comparison of characters; comparing the two pointers directly
      // would compare addresses.
      return ini.OptionLineBool(k.Section, k.Key, std::u16string_view(k.Default) == u"True");
    case OptionValueForm::Int:
      return ini.OptionLineInt(k.Section, k.Key, StrToInt64Signed(k.Default, 0));
    case OptionValueForm::Text:
      return ini.OptionLine(k.Section, k.Key, k.Default);
    case OptionValueForm::Long:
      // A renamed long setting is read under StoreKey but written under Key, the name
      // ImportOptionFile looks up. OptionLineLong takes a single key for both, so the line is put
      // together by hand here.
      if (k.StoreKey) return k.LineName() + u"=" + ini.GetLongString(k.Section, k.StoreKey, k.Default);
      return ini.OptionLineLong(k.Section, k.Key, k.Default);
  }
  // Reached only by a Form outside the enumerators, since each case above returns.
  return {};
}

}  // namespace

OptionFileText BuildOptionFileText(const CIniFile& ini, const OptionGroupFlags& groups,
                                   std::u16string_view shortVersion) {
  BstrList lines;
  lines.Add(kOptionFileStartMarker);
  lines.Add(kOptionFileVersionPrefix + std::u16string(shortVersion));
  OptionFileText out;
  for (const OptionGroupInfo& g : OptionGroups()) {
    if (!groups[GroupIndex(g.Group)]) continue;
    std::u16string log = g.SavedLogLine;
    // The test for a null Default must come before LineOf, which builds a string_view from it for
    // the Bool form; a null pointer there is undefined behaviour.
    for (const OptionKeyLine& k : g.Keys)
      if (k.Default) lines.Add(LineOf(ini, k));
    if (g.Group == OptionGroup::QuoteFormats) {
      // Appending the lines also yields the count for the log, so file and log agree. The claim
      // list has to be appended first to keep the file's order.
      const std::int64_t claims = AppendFormatListLines(ini, ClaimFormatList(), lines);
      const std::int64_t figs = AppendFormatListLines(ini, FigFormatList(), lines);
      ReplaceAll(log, u"@c", IntToStr(claims));
      ReplaceAll(log, u"@f", IntToStr(figs));
    } else if (g.Group == OptionGroup::ExpandFormats) {
      ReplaceAll(log, u"@", IntToStr(AppendFormatListLines(ini, ExpandFormatList(), lines)));
    }
    out.SaveLog += log;
  }
  lines.Add(kOptionFileEndMarker);
  // Join puts CR LF only between lines, so the end marker gets its own here.
  out.Text = lines.Join(u"\r\n") + u"\r\n";
  return out;
}
