// foundation/regex/SearchLimits.h - how much backtracking one search may spend before it gives up.
//
// A pattern with catastrophic backtracking (a user's pattern, or a built-in
// one on an unlucky text) must not hang Word's thread. The library counts
// its retries; past these limits it stops and the wrapper reports the search
// as aborted. Ordinary recognition patterns stay far below them, also on a
// 1,000,000-character document.
#pragma once

/// Retries at one start position.
inline constexpr unsigned long kRegexRetryLimitInMatch = 1'000'000;
/// Retries over one search of the whole range (all start positions).
inline constexpr unsigned long kRegexRetryLimitInSearch = 10'000'000;
