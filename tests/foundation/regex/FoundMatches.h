// tests/foundation/regex/FoundMatches.h - the matches of a wrapper's last search, gathered for comparison.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/regex/Regex.h"

namespace found_matches {

/// Every match's value, first index and capture groups, in order.
struct Found {
  std::vector<std::u16string> values;
  std::vector<int64_t> indexes;
  std::vector<std::vector<std::u16string>> groups;
  bool operator==(const Found&) const = default;
};

/// The first `n` matches of the last search of `re`.
inline Found Collect(const CRegex& re, int64_t n) {
  Found f;
  for (int64_t i = 0; i < n; ++i) {
    f.values.push_back(re.MatchValue(i));
    f.indexes.push_back(re.MatchFirstIndex(i));
    std::vector<std::u16string> g;
    for (int64_t k = 0; k < re.SubMatchCount(i); ++k) g.push_back(re.SubMatchValue(i, k));
    f.groups.push_back(g);
  }
  return f;
}

}  // namespace found_matches
