/*
 * Marks the entries and lines of a numeral table in place, leaving the order of both lists alone.
 * The Disabled flag links the steps: ResolveOverlaps sets it, and the other functions read it, so
 * their results depend on overlaps having been resolved first. Entries are changed directly, while
 * a line is copied, changed and written back through its list.
 */
#include "numeraltable/EntryMarks.h"

#include <unordered_map>

#include "foundation/regex/Regex.h"

namespace {

struct Span {
  std::int64_t Start;
  std::int64_t End;
};

// End is exclusive: Position 100 with a two-unit name and a two-unit numeral gives 100 to 104.
Span SpanOf(const FugouEntry& e) {
  return {e.Position,
          e.Position + static_cast<std::int64_t>(e.Element.size() + e.Fugou.size())};
}

const FugouEntry& EntryAt(const std::vector<FugouEntry>& entries, std::int64_t index) {
  // A negative index turns into a huge unsigned value in the cast, so at() throws for it as well.
  return entries.at(static_cast<std::size_t>(index));
}

}  // namespace

void ResolveOverlaps(std::vector<FugouEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Span a = SpanOf(entries[i]);
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const Span b = SpanOf(entries[j]);
      // A span 102 to 104 followed in the list by 100 to 104 is switched off; in the reverse order
      // both stay on, because only later entries are compared.
      if (a.Start >= b.Start && a.End <= b.End) {
        entries[i].Disabled = true;
        break;  // switched off for good; no later entry can switch it back on
      }
    }
  }
}

void MarkElementMismatch(const std::vector<FugouEntry>& entries, FugouLineList& lines) {
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const FugouLine& line = lines.ItemAt(i);
    if (line.EntryIndexes.size() < 2) continue;
    const std::u16string& first = EntryAt(entries, line.EntryIndexes.front()).Element;
    for (const std::int64_t index : line.EntryIndexes) {
      const FugouEntry& e = EntryAt(entries, index);
      if (!e.Disabled && e.Element != first) {
        // ItemAt gives read-only access, so the flag is set on a copy; one differing name settles
        // the line.
        FugouLine marked = line;
        marked.ElementMismatch = true;
        lines.SetAt(i, std::move(marked));
        break;
      }
    }
  }
}

std::int64_t DetectFugouVariants(std::vector<FugouEntry>& entries) {
  // Names carried by two or more enabled entries.
  std::unordered_map<std::u16string, int> uses;
  for (const FugouEntry& e : entries) {
    if (!e.Disabled && !e.Element.empty()) ++uses[e.Element];
  }
  // Group numbers in the order the names first stand in the list.
  std::unordered_map<std::u16string, std::int64_t> groups;
  std::int64_t count = 0;
  for (FugouEntry& e : entries) {
    const auto used = uses.find(e.Element);
    if (used == uses.end() || used->second < 2) continue;
    // try_emplace keeps the number of a name already met, so count + 1 is used up only when a new
    // group is added.
    const auto [group, added] = groups.try_emplace(e.Element, count + 1);
    if (added) ++count;
    e.VariantGroup = group->second;
  }
  return count;
}

bool CheckShijigo(std::vector<FugouEntry>& entries, const std::u16string& shijigoPattern) {
  const std::u16string pattern = shijigoPattern + u"$";
  CRegex re;
  bool found = false;
  for (FugouEntry& e : entries) {
    if (e.Disabled) continue;
    if (re.ExecuteFirst(pattern, e.EFLeft) > 0) {
      e.ShijigoCheckHighLightLen = re.MatchLength(0);
      found = true;
    }
  }
  return found;
}
