/*
 * Builds the two strings of a hit's menu item: a short caption cut from the text, and the relative
 * caret move.
 */
#include "commands/search/HitItems.h"

#include <algorithm>

#include "foundation/store/ParamList.h"
#include "foundation/strings/StringOps.h"

namespace {

// One unit longer than the label, so that a CR in the 31st place still shows a 30-unit line to be
// complete, without dots.
constexpr std::size_t kLabelWindow = 31;
constexpr std::size_t kLabelLength = 30;

}  // namespace

std::u16string HitLabel(std::u16string_view whole, std::int64_t hit) {
  std::u16string_view window;
  if (hit >= 0 && static_cast<std::size_t>(hit) < whole.size())
    window = whole.substr(static_cast<std::size_t>(hit), kLabelWindow);

  std::u16string label;
  const std::size_t cr = window.find(u'\r');
  if (cr != std::u16string_view::npos) {
    label.assign(window.substr(0, cr));
  } else {
    // The 31st code unit may be the second half of a pair begun at the 30th.
    label = LeftWhole(window, kLabelLength);
    label += u"・・・";
  }
  std::erase_if(label, [](char16_t c) { return c == u' ' || c == u'\u3000'; });
  return label;
}

std::u16string JumpParameter(std::int64_t caret, std::int64_t hit) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2023);
  p.Add(u"Minus", hit < caret ? u"True" : u"False");
  // The distance is never negative; Minus carries the direction. Caret 120 and hit 95 give True
  // and 25.
  p.AddNumber(u"SelectionMove", hit < caret ? caret - hit : hit - caret);
  return p.Text;
}
