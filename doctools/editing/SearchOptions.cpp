/*
 * Moves three search options between the settings file, a SearchOptions value and the check boxes
 * of a dialog. One key table serves both reading and writing, so the two directions cannot drift
 * apart; the check boxes are paired by hand in the show and read functions.
 */
#include "doctools/editing/SearchOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/ui/DialogControls.h"

namespace {

constexpr std::u16string_view kSection = u"Option";

// After each dialog's prefix, in the order they are written.
constexpr SettingKey<SearchOptions> kKeys[] = {
    Setting<&SearchOptions::MatchCase>(u"MatchCase"),
    Setting<&SearchOptions::MatchWidth>(u"MatchByte"),
    Setting<&SearchOptions::ConfirmEach>(u"Confirm"),
};

}  // namespace

std::u16string InitialSearchText(std::u16string_view selected) {
  // One such character anywhere empties the whole text: "a", a tab and "b" give nothing, not "a".
  // A line feed is not in the set and passes.
  if (selected.find_first_of(u"\f\t\v\r") != std::u16string_view::npos) return u"";
  return std::u16string(selected);
}

SearchOptions ReadSearchOptions(const CIniFile& ini, std::u16string_view prefix) {
  // The prefix keeps the dialogs apart within one section: "ss_" and "MatchByte" make the key
  // ss_MatchByte.
  return ReadSettings<SearchOptions>(ini, kSection, kKeys, prefix);
}

void WriteSearchOptions(CIniFile& ini, std::u16string_view prefix, const SearchOptions& options) {
  (void)WriteSettings(ini, kSection, kKeys, options, prefix);
}

void ShowSearchOptions(platform::DialogWindow& dialog, const SearchOptions& options) {
  SetDlgButtonCheck(dialog, kMatchCaseCheck, options.MatchCase);
  SetDlgButtonCheck(dialog, kMatchWidthCheck, options.MatchWidth);
  SetDlgButtonCheck(dialog, kConfirmEachCheck, options.ConfirmEach);
}

// Reads live controls, so it must be called before the dialog ends.
SearchOptions CheckedSearchOptions(const platform::DialogWindow& dialog) {
  SearchOptions o;
  o.MatchCase = IsDlgItemChecked(dialog, kMatchCaseCheck);
  o.MatchWidth = IsDlgItemChecked(dialog, kMatchWidthCheck);
  o.ConfirmEach = IsDlgItemChecked(dialog, kConfirmEachCheck);
  return o;
}
