/*
 * Decides whether the caret stands at the start of a section's body, judging by what remains after
 * the last closing bracket once blanks are dropped.
 */
#include "claims/dependency/HeadingBeforeCaret.h"

#include <string>

#include "kernel/api/KernelApi.h"

bool GetClaimHeadingBeforeCaret(KernelApi& k) {
  const std::u16string left = k.GetSelEndLeft();
  if (left.empty()) return true;
  const std::size_t close = left.rfind(u'】');
  if (close == std::u16string::npos) return false;
  std::u16string tail;
  for (char16_t c : std::u16string_view(left).substr(close + 1))
    if (c != u' ' && c != u'\u3000') tail.push_back(c);
  return tail.empty() || tail == u"\r";
}
