/*
 * Gives each line a text key and sorts the lines by ordinal comparison of those keys. The keys
 * must be built first, since the sort reads SortKey and not the numeral. Each round picks a pivot
 * key, partitions the range around it and goes on with both parts until a range holds a single
 * key.
 */
#include "numeraltable/LineOrder.h"

#include <algorithm>

#include "foundation/strings/Numbers.h"

namespace {

const std::u16string& Key(const FugouLineList& lines, std::int64_t i) {
  return lines.ItemAt(i).SortKey;
}

std::int64_t QuickSortAt(FugouLineList& lines, std::int64_t a, std::int64_t b,
                         std::int64_t depth) {
  std::int64_t deepest = depth;
  while (a != b) {
    const std::int64_t c = FindPivotLine(lines, a, b);
    if (c == -1) break;
    // Copied because the partition swaps records, which would change a referenced key midway.
    const std::u16string pivotKey = Key(lines, c);
    const std::int64_t d = PartitionLines(lines, a, b, pivotKey);
    // Both parts are non-empty: the pivot key is the larger of two different
    // keys of a..b.
    if (d - a <= b - d + 1) {
      // With a = 0, b = 9 and d = 3 the nested call sorts 0..2 and the loop goes on with 3..9.
      deepest = std::max(deepest, QuickSortAt(lines, a, d - 1, depth + 1));
      a = d;
    } else {
      deepest = std::max(deepest, QuickSortAt(lines, d, b, depth + 1));
      b = d - 1;
    }
  }
  return deepest;
}

}  // namespace

std::u16string FugouSortKey(const std::u16string& numeral, const std::u16string& dashes) {
  std::u16string w = u"０００００" + numeral;
  std::size_t from = 0;  // w[from..] is the key so far
  while (w.size() - from > 5 &&
         IsNumericText(std::u16string_view(w).substr(from, 6))) {
    ++from;
  }
  w.erase(0, from);
  // The numeral ０ is padded to six zeros, cut to five and becomes ９００００, the same start as an
  // empty numeral.
  if (w.compare(0, 5, u"０００００") == 0) w[0] = u'９';
  const std::size_t dash = numeral.empty() ? std::u16string::npos : dashes.find(numeral.back());
  if (dash != std::u16string::npos) {
    w.pop_back();
    w += IntToStr2(static_cast<std::int64_t>(dash) + 1);
  } else {
    w += u"００";
  }
  return w;
}

void BuildSortKeys(FugouLineList& lines, const std::u16string& dashes) {
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    FugouLine line = lines.GetAt(i);
    line.SortKey = FugouSortKey(line.Fugou, dashes);
    lines.SetAt(i, std::move(line));
  }
}

std::int64_t FindPivotLine(const FugouLineList& lines, std::int64_t a, std::int64_t b) {
  std::int64_t j = a + 1;
  while (j <= b && Key(lines, j) == Key(lines, a)) ++j;
  // With a >= b no key is read, so the empty range (0, -1) ends here.
  if (j > b) return -1;
  return Key(lines, a) < Key(lines, j) ? j : a;
}

std::int64_t PartitionLines(FugouLineList& lines, std::int64_t start, std::int64_t end,
                            const std::u16string& pivotKey) {
  std::int64_t i = start;
  std::int64_t j = end;
  if (start > end) return i;
  for (;;) {
    while (i <= end && Key(lines, i) < pivotKey) ++i;
    while (j >= start && Key(lines, j) >= pivotKey) --j;
    if (i > j) return i;
    lines.Swap(i, j);
    ++i;
    --j;
    // When i equals j that line is still unclassified, so the loop goes on. Keys 3, 1, 2 with
    // pivot 3 become 2, 1, 3 with i = j = 1; the next scan returns 2.
    if (i > j) return i;
  }
}

std::int64_t QuickSortLines(FugouLineList& lines, std::int64_t a, std::int64_t b) {
  return QuickSortAt(lines, a, b, 1);
}
