/*
 * Lists the numeral groups of a text as records and splits an unframed group around the
 * abbreviations inside it. One global search yields the candidates; each is then cut back from its
 * right end until no abbreviation is left. The pieces behind abbreviations are collected on the
 * way and appended in reverse, which keeps the list in text order.
 */
#include "recognition/ede/EdeFugouGroups.h"

#include <cstdint>
#include <vector>

#include "foundation/regex/Regex.h"

namespace {

MatchRec Record(std::int64_t begin, std::int64_t length, const std::u16string& text) {
  MatchRec rec;
  rec.Set(begin, length, text);
  return rec;
}

struct Abbreviation {
  std::int64_t begin = -1;
  std::int64_t end = -1;
};

// The last non-empty match of the abbreviation pattern in `text`, begin -1 when none.
Abbreviation LastAbbreviation(CRegex& re, const std::u16string& pattern, const std::u16string& text) {
  Abbreviation last;
  const std::int64_t count = re.ExecuteGlobalRaw(pattern, text);
  for (std::int64_t i = 0; i < count; ++i) {
    // An empty match might cut nothing off the caller's text, and its loop could then repeat
    // forever.
    if (re.MatchLength(i) == 0) continue;
    last.begin = re.MatchFirstIndex(i);
    last.end = last.begin + re.MatchLength(i);
  }
  return last;
}

}  // namespace

MatchRecList EdeFindFugouGroups(const EdePatternSet& patterns, const std::u16string& text,
                                const std::u16string& prefix, const std::u16string& suffix) {
  MatchRecList result;
  const std::u16string group = patterns.GetFugouGMatchPtn();
  const std::u16string groupAtStart = u"^" + group;
  const std::u16string groupAtEnd = group + u"$";
  const std::u16string abbreviations = patterns.GetNotFugouButElm_mod();
  const bool framed = !prefix.empty() || !suffix.empty();

  CRegex groups;
  const std::int64_t count = groups.ExecuteGlobal(prefix + group + suffix, text);
  CRegex re;
  for (std::int64_t i = 0; i < count; ++i) {
    std::u16string m = groups.MatchValue(i);
    const std::int64_t start = groups.MatchFirstIndex(i);
    std::vector<MatchRec> pending;  // groups behind abbreviations, right to left
    bool dropped = false;
    // Each round leaves only what stands in front of the last abbreviation, so m gets shorter
    // until the loop ends. Its front never moves, so start plus an index in m is an index in text:
    // with start 10 and an abbreviation at units 2 to 4, abbr.end is 5 and a group directly behind
    // it is recorded at 15.
    for (;;) {
      const Abbreviation abbr = LastAbbreviation(re, abbreviations, m);
      if (abbr.begin < 0) break;
      if (framed) {
        dropped = true;
        break;
      }
      const std::u16string after = m.substr(static_cast<size_t>(abbr.end));
      if (re.ExecuteFirstRaw(groupAtStart, after) > 0) {
        pending.push_back(Record(start + abbr.end + re.MatchFirstIndex(0), re.MatchLength(0),
                                 re.MatchValue(0)));
      }
      m.resize(static_cast<size_t>(abbr.begin));
      while (!m.empty() && !re.TestRaw(groupAtEnd, m)) m.pop_back();
    }
    if (dropped) continue;
    if (!m.empty()) result.Push(Record(start, static_cast<std::int64_t>(m.size()), m));
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) result.Push(*it);
  }
  return result;
}

MatchRecList EdeFindFugouGroupsForward(const EdePatternSet& patterns, const std::u16string& text) {
  return EdeFindFugouGroups(patterns, text, u"", u"");
}
