// foundation/regex/MatchSet.h - one match of a regular-expression search or replace.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/MatchRecList.h"

/// One match: its groups, where it starts, and (after a replace) its expanded
/// replacement. Plain value type.
struct MatchSet {
  /// One record per group: group 0 is the whole match, then groups 1..n in the
  /// order of their opening parentheses. Begin/End are byte offsets into the
  /// UTF-16LE text (2 x code-unit index); a group that did not take part has
  /// Begin = End = -1 and an empty Text.
  MatchRecList Groups;
  /// 0-based UTF-16 code-unit index of the match start (so CharIndex + 1 is
  /// the 1-based start that Mid expects, also behind surrogate pairs).
  /// Filled by the searches; 0 after a replace.
  int64_t CharIndex = 0;
  /// The expanded replacement of this match; "" after a search.
  std::u16string Replacement;
  /// Length of Replacement in bytes (2 per code unit); 0 after a search.
  int64_t ReplacementBytes = 0;
};
