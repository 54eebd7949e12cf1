/*
 * Splits a document into pages at its form feeds: the constructor records their positions once,
 * and page lookups search that sorted list, so later edits to the document do not show.
 */
#include "host/vnword/PageModel.h"

#include <algorithm>
#include <string>

PageModel::PageModel(const Document& doc) {
  const std::u16string text = doc.Text();
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == u'\f') breaks_.push_back(i);
}

int PageModel::PageOf(std::size_t pos) const {
  // Counts the breaks before pos: with breaks at 5 and 9, position 5 is on page 1 and 6 on page 2.
  return 1 + static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), pos) - breaks_.begin());
}

std::vector<std::pair<int, int>> PageModel::PagesOf(
    const std::vector<std::pair<std::size_t, std::size_t>>& stretches) const {
  std::vector<std::pair<int, int>> pages;
  for (const auto& [begin, end] : stretches) pages.emplace_back(PageOf(begin), PageOf(end > begin ? end - 1 : begin));
  return pages;
}

std::u16string PrintedFindingWords(int code) {
  switch (code) {
    case 0: return u"変更が記録";
    case 1: return u"下線が設定";
    case 2: return u"太下線が設定";
    case 3: return u"蛍光ペンが設定";
    case 4: return u"斜体が設定";
    default: return u"";
  }
}
