// normaldrive/search/FugouSetsumei.cpp - whether the caret stands in the 【符号の説明】 section.
#include "normaldrive/search/FugouSetsumei.h"

#include <algorithm>
#include <string>

bool IsCaretInFugouSetsumei(std::u16string_view textBeforeCaret) {
  constexpr std::u16string_view kHeading = u"【符号の説明】";
  // The last heading: look for its first character from the end, then the
  // rest (the library's rfind compares the whole heading at every position).
  std::size_t at = std::u16string_view::npos;
  for (std::size_t i = textBeforeCaret.size(); i >= kHeading.size();) {
    i = textBeforeCaret.substr(0, i - kHeading.size() + 1).rfind(kHeading[0]);
    if (i == std::u16string_view::npos) break;
    if (textBeforeCaret.substr(i, kHeading.size()) == kHeading) {
      at = i;
      break;
    }
    i += kHeading.size() - 1;  // go on with the positions in front of i
  }
  if (at == std::u16string_view::npos) return false;
  const std::u16string_view behind = textBeforeCaret.substr(at + kHeading.size());
  return std::count(behind.begin(), behind.end(), u'】') <= 1;
}

bool IsCaretInFugouSetsumei(KernelApi& api) {
  const std::u16string& left = api.GetSelEndLeft();
  return IsCaretInFugouSetsumei(std::u16string_view(left));
}
