/*
 * Gives each line the ordinal of the last paragraph number at or before its position. The
 * positions are copied into a vector and tested for order once, which decides how LastAtOrBefore
 * searches for every line. Entry positions are first moved from the padded detection text back to
 * the input text. Only lines with a hit are written back.
 */
#include "numeraltable/FirstAppearance.h"

#include <algorithm>
#include <optional>

#include "foundation/strings/Numbers.h"
#include "numeraltable/FugouTableBuilder.h"

namespace {

/// The largest index k with positions[k] <= p, or none.
std::optional<std::int64_t> LastAtOrBefore(const std::vector<std::int64_t>& positions, bool sorted,
                                           std::int64_t p) {
  if (sorted) {
    // upper_bound finds the first position beyond p, and the one before it is the answer: with 10,
    // 250, 900 and p = 950 it reaches the end, giving 3 - 1 = 2, printed as "0003".
    const auto it = std::upper_bound(positions.begin(), positions.end(), p);
    if (it == positions.begin()) return std::nullopt;
    return static_cast<std::int64_t>(it - positions.begin()) - 1;
  }
  // Unordered positions rule out a binary search; going from the back, the first hit has the
  // largest index.
  for (std::size_t k = positions.size(); k-- > 0;) {
    if (positions[k] <= p) return static_cast<std::int64_t>(k);
  }
  return std::nullopt;
}

}  // namespace

void SetFirstAppearance(const std::vector<FugouEntry>& entries, FugouLineList& lines,
                        const Int64List& positions) {
  std::vector<std::int64_t> at;
  at.reserve(static_cast<std::size_t>(positions.Count()));
  for (std::int64_t k = 0; k < positions.Count(); ++k) at.push_back(positions.At(k));
  const bool sorted = std::is_sorted(at.begin(), at.end());
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const FugouLine& line = lines.ItemAt(i);
    // -1 for a line without entries; a numeral-only entry (Position 0) gives -200.
    std::optional<std::int64_t> latest;
    for (const std::int64_t index : line.EntryIndexes) {
      const std::int64_t p =
          entries.at(static_cast<std::size_t>(index)).Position - FugouTableBuilder::kPadding;
      latest = latest ? std::max(*latest, p) : p;
    }
    const std::int64_t p = latest.value_or(-1);
    // No result means the line lies in front of every paragraph number, and its old value stays.
    const std::optional<std::int64_t> k = LastAtOrBefore(at, sorted, p);
    if (!k) continue;
    FugouLine updated = line;
    updated.FirstAppearance = IntToStr4(*k + 1);
    lines.SetAt(i, std::move(updated));
  }
}
