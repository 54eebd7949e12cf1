// normaldrive/search/FugouSetsumei.cpp - whether the caret stands in the 【符号の説明】 section.
#include "normaldrive/search/FugouSetsumei.h"

#include <string>

bool IsCaretInFugouSetsumei(std::u16string_view textBeforeCaret) {
  constexpr std::u16string_view kHeading = u"【符号の説明】";
  // Read from the end. The last heading decides; and once three "】" stand
  // at or behind a place, a heading that begins there or in front of it has
  // at least two behind its own, so no heading further back can hold the
  // caret: the document in front is not read.
  int closers = 0;  // "】" at or behind i
  for (std::size_t i = textBeforeCaret.size(); i-- > 0;) {
    const char16_t c = textBeforeCaret[i];
    if (c == u'】') {
      if (++closers >= 3) return false;
    } else if (c == kHeading[0] && textBeforeCaret.substr(i, kHeading.size()) == kHeading) {
      return closers - 1 <= 1;  // its own "】" not counted
    }
  }
  return false;
}

bool IsCaretInFugouSetsumei(KernelApi& api) {
  const std::u16string& left = api.GetSelEndLeft();
  return IsCaretInFugouSetsumei(std::u16string_view(left));
}
