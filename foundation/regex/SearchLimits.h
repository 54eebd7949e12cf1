// foundation/regex/SearchLimits.h - how much backtracking one search may spend before it gives up.
//
// A pattern with catastrophic backtracking (a user's pattern, or a built-in
// one on an unlucky text) must not hang Word's thread. The library counts
// its retries; past these limits it stops and the wrapper reports the search
// as aborted. Ordinary recognition patterns stay far below them, also on a
// 1,000,000-character document.
#pragma once

#include <algorithm>
#include <cstddef>

/// Retries at one start position.
inline constexpr unsigned long kRegexRetryLimitInMatch = 1'000'000;
/// Retries over one search call (all start positions of its range): at least
/// kRegexRetryFloorInSearch, and kRegexRetriesPerCodeUnit for each code unit
/// of the range, so that a pattern with many alternatives may still scan a
/// whole document while a runaway one stops in well under a second.
inline constexpr unsigned long kRegexRetryFloorInSearch = 10'000'000;
inline constexpr unsigned long kRegexRetriesPerCodeUnit = 200;

/// The search limit for a range of rangeUnits code units.
inline unsigned long RegexRetryLimitInSearch(std::size_t rangeUnits) {
  return std::max<unsigned long>(kRegexRetryFloorInSearch,
                                 kRegexRetriesPerCodeUnit * static_cast<unsigned long>(rangeUnits));
}
