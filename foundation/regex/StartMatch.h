// foundation/regex/StartMatch.h - what an anchored match at one start of a text gave, kept by a caller that searches the text again and again.
//
// A recogniser that matches a pattern at the same places of one long text in
// round after round, the pattern growing only in ways that it knows leave
// most of those places' answers as they were, keeps each answer here and asks
// the library again only where it may have changed
// (CRegex::ExecuteGlobalAtKeptStarts).
#pragma once

#include <cstdint>

struct StartMatch {
  enum class Outcome : std::uint8_t {
    kUnknown,  ///< not asked yet, or no longer known
    kNone,     ///< no match begins there
    kMatch,    ///< a match begins there
  };
  Outcome outcome = Outcome::kUnknown;
  /// For kMatch: where the match stands in the caller's list of matches
  /// (kept apart, so that the answers stay small to move), and the code
  /// units it spans (the search goes on from them without reading the match).
  std::uint32_t match = 0;
  std::int64_t begin = 0;
  std::int64_t end = 0;
};
