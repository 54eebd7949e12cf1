// options/file/OptionFileImport.cpp - the ten groups taken from an option file.
#include "options/file/OptionFileImport.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "options/file/OptionFileReader.h"
#include "options/file/OptionFormatLists.h"
#include "options/file/OptionImportStore.h"
#include "options/file/OptionValueChecks.h"

namespace {

// One plain line: true when it was taken.
bool ImportLine(CIniFile& ini, const OptionKeyLine& k, const std::u16string& value,
                std::vector<std::u16string>& notes) {
  // The name as the file spells it, used for the notes only. What gets stored goes under
  // SettingsKey(), which differs from it when the table line has a StoreKey.
  const std::u16string name = k.LineName();
  // A long value is checked as the store will keep it.
  const std::u16string reason =
      RefusalReason(k, k.Form == OptionValueForm::Long ? StoredLongForm(value) : value);
  // A refused value leaves the key in `ini` as it was, and the false result keeps this line from
  // marking its group as present.
  if (!reason.empty()) {
    notes.push_back(RefusedValueNote(name, reason));
    return false;
  }
  if (k.Form == OptionValueForm::Long) return StoreImportedLong(ini, k.Section, k.SettingsKey(), name, value, notes);
  return StoreImportedText(ini, k.Section, k.SettingsKey(), name, value, notes);
}

}  // namespace

bool OptionImport::AnyPresent() const {
  for (bool p : Present)
    if (p) return true;
  return false;
}

OptionImport ImportOptionFile(CIniFile& ini, const OptionFileBody& body) {
  OptionImport r;
  for (const OptionGroupInfo& g : OptionGroups()) {
    bool& present = r.Present[GroupIndex(g.Group)];
    for (const OptionKeyLine& k : g.Keys) {
      // ImportLine stands left of || on purpose: with the operands swapped, the first line taken
      // would make `present` true and short-circuit every later line of the group, so those would
      // never be stored.
      if (const std::u16string* value = body.Find(k.LineName()))
        present = ImportLine(ini, k, *value, r.Notes) || present;
    }
    // The format groups set `present` from their count lines instead of adding to it; their Keys
    // span is empty, so the loop above has left nothing to lose.
    if (g.Group == OptionGroup::QuoteFormats) {
      // The two lists are independent: a file with only the figure count replaces the figure list,
      // leaves the claim list alone and reports 0 claims, yet the group counts as present.
      const FormatListImport claims = ImportFormatList(ini, body, ClaimFormatList(), r.Notes);
      const FormatListImport figs = ImportFormatList(ini, body, FigFormatList(), r.Notes);
      r.ClaimCount = claims.Count;
      r.FigCount = figs.Count;
      // A count line of 0 empties its list: that is a change to report.
      present = claims.CountFound || figs.CountFound;
    } else if (g.Group == OptionGroup::ExpandFormats) {
      const FormatListImport expand = ImportFormatList(ini, body, ExpandFormatList(), r.Notes);
      r.ExpandCount = expand.Count;
      present = expand.CountFound;
      // Tied to the count line, so a missing or unusable count keeps both the old list and this
      // key, while a count of 0 removes the key as well.
      if (present) ini.DeleteKey(u"Option", kLastSelExpFmtKey);
    }
  }
  if (r.Present[GroupIndex(OptionGroup::QuoteFormats)] || r.Present[GroupIndex(OptionGroup::ExpandFormats)])
    ini.SetString(u"Option", kRegEditSwKey, u"Modified");
  return r;
}

std::u16string OptionReadLog(const OptionImport& r) {
  // This order differs from the enum's: QuoteFormats comes before NumeralTable. A new group has to
  // be added here too, or it would be imported without a line in the log.
  static constexpr OptionGroup kOrder[] = {
      OptionGroup::Basic,           OptionGroup::NormalDrive,   OptionGroup::QuoteFormats,
      OptionGroup::NumeralTable,    OptionGroup::EdeParameters, OptionGroup::ExpandFormats,
      OptionGroup::ClaimDependency, OptionGroup::FigureReference, OptionGroup::InfoWindow,
      OptionGroup::ExcludeRegion,
  };
  std::u16string log;
  for (OptionGroup g : kOrder) {
    if (!r.Present[GroupIndex(g)]) continue;
    std::u16string line = OptionGroupOf(g).ReadLogLine;
    if (g == OptionGroup::QuoteFormats) {
      // The counts are those the file asked for, not the entries found: a count line of 5 with
      // three text lines is still logged as 5.
      ReplaceAll(line, u"@c", IntToStr(r.ClaimCount));
      ReplaceAll(line, u"@f", IntToStr(r.FigCount));
    } else if (g == OptionGroup::ExpandFormats) {
      ReplaceAll(line, u"@", IntToStr(r.ExpandCount));
    }
    log += line;
  }
  return log;
}

std::u16string OptionImportNotes(const OptionImport& r) {
  // Without notes not even the heading is returned, so the result can be appended to a log
  // unconditionally. Each note already ends with CR and needs no separator.
  if (r.Notes.empty()) return {};
  std::u16string text = u"\r次の設定は、そのままでは読み込めませんでした ;\r";
  for (const std::u16string& n : r.Notes) text += n;
  return text;
}
