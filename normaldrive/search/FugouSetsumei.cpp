// normaldrive/search/FugouSetsumei.cpp - whether the caret stands in the 【符号の説明】 section.
#include "normaldrive/search/FugouSetsumei.h"

#include <algorithm>
#include <string>

bool IsCaretInFugouSetsumei(std::u16string_view textBeforeCaret) {
  constexpr std::u16string_view kHeading = u"【符号の説明】";
  const std::size_t at = textBeforeCaret.rfind(kHeading);
  if (at == std::u16string_view::npos) return false;
  const std::u16string_view behind = textBeforeCaret.substr(at + kHeading.size());
  return std::count(behind.begin(), behind.end(), u'】') <= 1;
}

bool IsCaretInFugouSetsumei(KernelApi& api) {
  const std::u16string left = api.GetSelEndLeft();
  return IsCaretInFugouSetsumei(std::u16string_view(left));
}
