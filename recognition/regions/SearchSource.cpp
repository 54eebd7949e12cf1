// recognition/regions/SearchSource.cpp - building the drives' search source.
#include "recognition/regions/SearchSource.h"

#include <vector>

#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/strings/StringOps.h"

namespace {

// The headings of the chosen switches, in the order in which they cut.
std::vector<std::u16string_view> ChosenHeadings(const SearchSourceSettings& s) {
  // The views refer to string literals, so they outlive this function. With no switch on, the list
  // is empty and neither part is cut.
  std::vector<std::u16string_view> headings;
  if (s.SourceSplitShosaiSetsumei) headings.push_back(u"【発明の詳細な説明】");
  if (s.SourceSplitJissiKeitai) {
    headings.push_back(u"【発明の実施の形態】");
    headings.push_back(u"【発明を実施するための形態】");
    headings.push_back(u"【発明を実施するための最良の形態】");
  }
  if (s.SourceSplitShoruimei) headings.push_back(u"【書類名】");
  return headings;
}

}  // namespace

SearchSourceSettings ReadSearchSourceSettings(const std::u16string& dotFolder) {
  using S = SearchSourceSettings;
  static constexpr SettingKey<S> kKeys[] = {
      Setting<&S::SourceSplitShosaiSetsumei>(u"SourceSplitShosaiSetsumei"),
      Setting<&S::SourceSplitJissiKeitai>(u"SourceSplitJissiKeitai"),
      Setting<&S::SourceSplitShoruimei>(u"SourceSplitShoruimei"),
      Setting<&S::BackSourceDetect>(u"BackSourceDetect"),
  };
  return ReadSettings<S>(CIniFile(dotFolder + u"\\vnkt_reg.ini"), u"Option", kKeys);
}

std::u16string SplitSearchSource(const SearchSourceSettings& settings, std::u16string_view before,
                                 std::u16string_view after) {
  const std::vector<std::u16string_view> headings = ChosenHeadings(settings);

  // The parts are cut as views: the before-part runs to a million
  // characters, and the source below is its only copy.
  std::u16string_view beforePart = before;
  // Each pass cuts behind the last occurrence in what is left, so the result starts behind the
  // last chosen heading of any kind. With "A【書類名】B【発明の詳細な説明】C" and both switches on, the first
  // pass leaves "C" and the second finds nothing.
  for (std::u16string_view h : headings) {
    const std::size_t at = beforePart.rfind(h);
    if (at != std::u16string_view::npos) beforePart.remove_prefix(at + h.size());
  }

  std::u16string_view afterPart;
  const bool withAfter = settings.BackSourceDetect && !after.empty();
  if (withAfter) {
    afterPart = after;
    // When the heading does not occur, find gives npos and substr keeps the whole part.
    for (std::u16string_view h : headings) afterPart = afterPart.substr(0, afterPart.find(h));
  }

  const std::u16string pad(kSearchSourcePad, u' ');
  std::u16string result;
  // The 32 spare characters cover the 20 of the marker and up to two CRs, so the appends below do
  // not reallocate.
  result.reserve(2 * pad.size() + afterPart.size() + beforePart.size() + 32);
  result += pad;
  // Tests the flag and not afterPart, so the CR is written even when a heading right at the caret
  // left that part empty.
  if (withAfter) {
    result += afterPart;
    result += u'\r';
  }
  result += kCaretMarker;
  result += u'\r';
  // With "ABC" before the caret and "XY" after it, the marker starts at 43, this part at 64, and
  // the result has 107 characters.
  result += beforePart;
  result += pad;
  return result;
}

std::u16string SplitSearchSource(const std::u16string& dotFolder, std::u16string_view before,
                                 std::u16string_view after) {
  return SplitSearchSource(ReadSearchSourceSettings(dotFolder), before, after);
}
