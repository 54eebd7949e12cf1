// numeraltable/LineOrder.h - the sort key of a numeral-table line, and the sort that puts the lines in order.
//
// The key makes numerals sort by their numeric value up to five digits:
// "０００００" + numeral, cut to its last five leading digits (the digit run
// left-padded with "０"); a numeral without a leading digit (or with only
// full-width zeros) starts with "９" instead, after every number below
// ９００００; a numeral that ends in one of the DashPtn marks ends in that
// mark's two-digit, half-width index ("01" for the first), any other gets
// "００". Keys compare ordinally, code unit by code unit, so half-width
// digits sort before full-width ones and "01" before "００".
//
//   FugouSortKey(u"１０", dashes)     == u"０００１０００";
//   FugouSortKey(u"１０ａ", dashes)   == u"０００１０ａ００";
//   FugouSortKey(u"１２３４５６", d)  == u"２３４５６００";
//   FugouSortKey(u"ａ", dashes)       == u"９００００ａ００";
//
// The sort is a quicksort with a fixed pivot rule and partition: the order
// in which lines with equal keys come out is exactly the one these steps
// give, and callers (the report, the saved files) show it.
#pragma once

#include <cstdint>
#include <string>

#include "numeraltable/FugouLineList.h"

/// The sort key of `numeral`; `dashes` is the DashPtn text of the pattern
/// set (its characters, not a pattern). An empty numeral gets
/// "９００００００".
[[nodiscard]] std::u16string FugouSortKey(const std::u16string& numeral,
                                          const std::u16string& dashes);

/// Sets the SortKey of every line from its Fugou.
void BuildSortKeys(FugouLineList& lines, const std::u16string& dashes);

/// The pivot of lines a..b (both included): -1 when every key of a..b equals
/// key(a) (or a >= b); otherwise whichever of a and the first line j after a
/// whose key differs from key(a) has the larger key.
[[nodiscard]] std::int64_t FindPivotLine(const FugouLineList& lines, std::int64_t a,
                                         std::int64_t b);

/// Rearranges lines start..end by swapping whole records so that every line
/// before the result has a key below `pivotKey` and every line from the
/// result on a key of at least `pivotKey`; returns that index (start when
/// start > end).
std::int64_t PartitionLines(FugouLineList& lines, std::int64_t start, std::int64_t end,
                            const std::u16string& pivotKey);

/// Sorts lines a..b (both included; (0, -1) is an empty list) by SortKey:
/// while a..b has two different keys, partition it at FindPivotLine's key and
/// sort both parts. Lines with equal keys come out in exactly the order of
/// the partitions, whichever part is sorted first, since the parts are
/// independent. Only the smaller part is sorted by a nested call and the
/// larger one by the loop, so the nesting stays below log2(n) + 2 however
/// the keys lie. Returns the deepest nesting reached (1: no nested call).
/// An index outside the list throws std::out_of_range.
/// Cost: O(n log n) comparisons on average, O(n^2) at worst (keys in order).
std::int64_t QuickSortLines(FugouLineList& lines, std::int64_t a, std::int64_t b);
