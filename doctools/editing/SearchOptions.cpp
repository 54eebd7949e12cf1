#include "doctools/editing/SearchOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/DialogControls.h"

namespace {

constexpr std::u16string_view kSection = u"Option";

std::u16string Key(std::u16string_view prefix, std::u16string_view name) {
  return std::u16string(prefix) + std::u16string(name);
}

}  // namespace

std::u16string InitialSearchText(std::u16string_view selected) {
  if (selected.find_first_of(u"\f\t\v\r") != std::u16string_view::npos) return u"";
  return std::u16string(selected);
}

SearchOptions ReadSearchOptions(const CIniFile& ini, std::u16string_view prefix) {
  SearchOptions o;
  o.ConfirmEach = ini.GetBool(kSection, Key(prefix, u"Confirm"), false);
  o.MatchWidth = ini.GetBool(kSection, Key(prefix, u"MatchByte"), false);
  o.MatchCase = ini.GetBool(kSection, Key(prefix, u"MatchCase"), true);
  return o;
}

void WriteSearchOptions(CIniFile& ini, std::u16string_view prefix, const SearchOptions& options) {
  ini.SetBool(kSection, Key(prefix, u"MatchCase"), options.MatchCase);
  ini.SetBool(kSection, Key(prefix, u"MatchByte"), options.MatchWidth);
  ini.SetBool(kSection, Key(prefix, u"Confirm"), options.ConfirmEach);
}

void ShowSearchOptions(platform::DialogWindow& dialog, const SearchOptions& options) {
  SetDlgButtonCheck(dialog, kMatchCaseCheck, options.MatchCase);
  SetDlgButtonCheck(dialog, kMatchWidthCheck, options.MatchWidth);
  SetDlgButtonCheck(dialog, kConfirmEachCheck, options.ConfirmEach);
}

SearchOptions CheckedSearchOptions(const platform::DialogWindow& dialog) {
  SearchOptions o;
  o.MatchCase = IsDlgItemChecked(dialog, kMatchCaseCheck);
  o.MatchWidth = IsDlgItemChecked(dialog, kMatchWidthCheck);
  o.ConfirmEach = IsDlgItemChecked(dialog, kConfirmEachCheck);
  return o;
}
