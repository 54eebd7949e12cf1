// commands/search/SearchHits.h - where a search text occurs in the document: how often, and the first places.
//
// String search and quick jump both count every hit of a text in the whole
// document but list only the first few (100 and 25). Counting keeps no record
// per hit, so a pattern such as "." on a long document costs one scan and a
// handful of positions, not a million match records on Word's thread.
//
//   const SearchHits hits = FindSearchHits(whole, u"前記", false, 100);
//   hits.count;      // every occurrence
//   hits.starts[0];  // code-unit index of the first
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SearchHits {
  /// Every hit in the text (see FindSearchHits); when `aborted`, those found
  /// before the search stopped.
  std::int64_t count = 0;
  /// The 0-based UTF-16 code-unit index of the first min(count, keep) hits,
  /// ascending.
  std::vector<std::int64_t> starts;
  /// True when the regular-expression library stopped the search (its retry
  /// or stack limit) before the end of the text: `count` is then a lower bound.
  bool aborted = false;
};

/// The hits of `search` in `text`.
///   plain text: the occurrences found left to right, each search resuming
///     after the end of the previous one (non-overlapping, exact,
///     case-sensitive comparison of code units); an empty search text has
///     no hit.
///   regular expression: the matches of a global search (Ruby syntax, no
///     options, as CRegex::ExecuteGlobal finds them, empty matches included);
///     a pattern that does not compile has no hit.
/// At most `keep` positions are kept (none for keep <= 0); the count is not
/// limited. Cost: one scan of the text; memory for `keep` positions.
[[nodiscard]] SearchHits FindSearchHits(const std::u16string& text, const std::u16string& search,
                                        bool isRegex, std::int64_t keep);
