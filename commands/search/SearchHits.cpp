/*
 * Counts where a text or pattern occurs and keeps the first positions. FindSearchHits picks a
 * plain scan or the regular-expression library, and both fill the same result.
 */
#include "commands/search/SearchHits.h"

#include <string_view>

#include "foundation/regex/Regex.h"

namespace {

SearchHits PlainHits(std::u16string_view text, std::u16string_view search, std::size_t keep) {
  SearchHits hits;
  // Stepping on by a size of 0 would find the same place for ever, so an empty text must leave
  // here.
  if (search.empty()) return hits;
  // Searching "aa" in "aaaa" gives 0 and 2, not 1.
  for (std::size_t at = text.find(search); at != std::u16string_view::npos;
       at = text.find(search, at + search.size())) {
    ++hits.count;
    if (hits.starts.size() < keep) hits.starts.push_back(static_cast<std::int64_t>(at));
  }
  return hits;
}

SearchHits RegexHits(const std::u16string& text, const std::u16string& pattern, std::int64_t keep) {
  SearchHits hits;
  CRegex re;
  hits.count = re.CountGlobal(pattern, text, keep);
  hits.aborted = re.SearchAborted();
  hits.starts.reserve(re.Matches().size());
  for (const MatchSet& m : re.Matches()) hits.starts.push_back(m.CharIndex);
  return hits;
}

}  // namespace

SearchHits FindSearchHits(const std::u16string& text, const std::u16string& search, bool isRegex,
                          std::int64_t keep) {
  if (isRegex) return RegexHits(text, search, keep);
  // A negative keep cast directly to size_t would become a huge limit.
  return PlainHits(text, search, keep > 0 ? static_cast<std::size_t>(keep) : 0);
}
