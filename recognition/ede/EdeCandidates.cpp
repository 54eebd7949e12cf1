/*
 * Produces up to two readings of one numeral occurrence. Each reading cuts a window that ends
 * where its numeral ends and gives it to EdeRecognize with the text that follows. The second is
 * tried only when the group pattern, applied from the numeral's start, matches something other
 * than the numeral itself. Its name may then correct the first one's, and a duplicate is dropped
 * last.
 */
#include "recognition/ede/EdeCandidates.h"

#include <algorithm>

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeEnginePatterns.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// The code units [from, to) of text, cut to the text.
std::u16string Slice(const std::u16string& text, std::int64_t from, std::int64_t to) {
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  // Clamping from first and then to against it makes an outlying or reversed range empty instead
  // of letting substr throw: a window from -16 to 5 becomes 0 to 5.
  from = std::clamp<std::int64_t>(from, 0, size);
  to = std::clamp<std::int64_t>(to, from, size);
  return text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

}  // namespace

BstrTriplePair EdeFindCandidates(const EdePatternSet& patterns, BstrTriplePair& result,
                                 const std::u16string& searchText,
                                 const std::u16string& occurrenceIn, std::int64_t position,
                                 std::int64_t length) {
  // Copied before the clears below, so an occurrence that refers to a text inside result keeps its
  // value.
  const std::u16string occurrence = occurrenceIn;
  BstrTriple& cand0 = result.First;
  BstrTriple& cand1 = result.Second;
  cand0.Clear();
  cand1.Clear();

  // Candidate 0: the numeral as found.
  const std::int64_t windowStart = position - kEdeWindowBefore;
  const std::u16string before0 = Slice(searchText, windowStart, position + length);
  const std::u16string following0 =
      Slice(searchText, position + length, position + length + kEdeWindowAfter);
  EdeRecognize(patterns, cand0, before0, -1, following0, false, u"");

  // Candidate 1: the whole numeral group that starts where the numeral starts.
  const std::u16string numeral = DropLeft(occurrence, 1);
  // The following text is appended so that the group can reach past the occurrence: 材１０ followed
  // by 、２０ gives the group １０、２０.
  const std::u16string rest = DropLeft(occurrence + following0, 1);
  EdeEnginePatterns& e = EdeEnginePatternsFor(patterns);
  CRegex re;
  const std::u16string group = re.ExecuteFirst(e.numeralGroupAtStart, rest) > 0 ? re.MatchValue(0) : std::u16string();
  if (!group.empty() && group != numeral) {
    // The 1 skips the character in front of the numeral: position 50 and a group of 5 units end at
    // 56.
    const std::int64_t groupEnd = position + 1 + static_cast<std::int64_t>(group.size());
    const std::u16string before1 = Slice(searchText, windowStart, groupEnd);
    const std::u16string following1 = Slice(searchText, groupEnd, groupEnd + kEdeWindowAfter);
    EdeRecognize(patterns, cand1, before1, -1, following1, false, u"");
  }

  // An ordinal in front of the group's name is no part of the single numeral's name.
  if (cand1.First.starts_with(u"第") && !cand0.First.empty()) {
    if (re.ExecuteGlobal(e.ordinalAtStart, cand1.First) == 1) {
      // Works on a copy, so candidate 1 keeps its ordinal.
      std::u16string name = cand1.First;
      name.erase(static_cast<size_t>(re.MatchFirstIndex(0)), static_cast<size_t>(re.MatchLength(0)));
      cand0.First = name;
    }
  }

  // Compared after the renaming, which may have changed candidate 0's name.
  if (cand0.First == cand1.First && cand0.Second == cand1.Second) cand1.Clear();
  return result;
}
