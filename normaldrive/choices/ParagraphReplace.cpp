#include "normaldrive/choices/ParagraphReplace.h"

#include <string>
#include <vector>

#include "kernel/api/KernelApi.h"
#include "foundation/strings/StringOps.h"

namespace {

/// The pieces of `text` between the occurrences of `find` (m occurrences give
/// m + 1 pieces, empty ones included).
std::vector<std::u16string> SplitAll(std::u16string_view text, std::u16string_view find) {
  std::vector<std::u16string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(find, from);
    if (at == std::u16string_view::npos) break;
    parts.emplace_back(text.substr(from, at - from));
    from = at + find.size();
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

std::int32_t Len(std::size_t n) { return static_cast<std::int32_t>(n); }

}  // namespace

void ReplaceInCurrentParagraph(KernelApi& k, std::u16string_view find,
                               std::u16string_view replacement, std::int64_t offset) {
  if (find.empty()) return;
  const auto L = Len(find.size());
  const auto o = static_cast<std::int32_t>(offset);

  // The condition's left text reaches to the end of the old selection; the
  // paragraph in front of the selection stops at its start, or the selected
  // occurrence itself would be counted again.
  std::u16string left = k.GetSelEndLeft();
  const std::u16string selected = k.GetSelText();
  if (!selected.empty() && left.size() >= selected.size() &&
      left.compare(left.size() - selected.size(), selected.size(), selected) == 0) {
    left.resize(left.size() - selected.size());
  }
  const std::u16string before = RightOfLast(left, u"\r");
  const std::vector<std::u16string> p = SplitAll(before, find);
  const std::size_t m = p.size() - 1;
  if (m >= 1) {
    std::int64_t back = static_cast<std::int64_t>(m - 1) * L + o;
    for (std::size_t j = 1; j <= m; ++j) back += Len(p[j].size());
    k.Fire_SelectionExpand(L, static_cast<std::int32_t>(-back));
    k.Fire_TypeText(replacement);
    for (std::size_t j = 2; j <= m; ++j) {
      k.Fire_SelectionExpand(L, L + Len(p[j - 1].size()));
      k.Fire_TypeText(replacement);
    }
    k.Fire_SelectionExpand(0, o + Len(p[m].size()));
  }

  const std::u16string after = LeftOfFirst(k.GetSelEndRight(), u"\r");
  const std::vector<std::u16string> q = SplitAll(after, find);
  const std::size_t mq = q.size() - 1;
  if (mq >= 1) {
    std::int64_t walked = 0;
    for (std::size_t j = 1; j <= mq; ++j) {
      k.Fire_SelectionExpand(L, L + Len(q[j - 1].size()));
      k.Fire_TypeText(replacement);
      walked += Len(replacement.size()) + Len(q[j - 1].size());
    }
    k.Fire_SelectionExpand(0, static_cast<std::int32_t>(-walked));
  }
}
