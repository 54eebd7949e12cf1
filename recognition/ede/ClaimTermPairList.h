// recognition/ede/ClaimTermPairList.h - TermPairList, an ordered list of string pairs with a sort by the second string.
//
// It carries the paraphrases that ParaphraseFinder finds (First the element
// name, Second its reference numeral) and the numeral groups of the
// claim-term correspondence check (First the numeral, Second its sort key).
//
//   TermPairList groups;
//   groups.Add({u"１０", u""});
//   groups.Add({u"２", u""});
//   groups.SetNumeralSortKeys(patterns.GetDashPtn());
//   groups.Sort();            // "２" before "１０"
//
// A plain value: copying copies the pairs. Indexes are 0-based; GetAt and
// SetAt throw std::out_of_range for an index at or beyond Count().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TermPair {
  std::u16string First;
  std::u16string Second;

  bool operator==(const TermPair&) const = default;
};

class TermPairList {
 public:
  TermPairList() = default;

  [[nodiscard]] std::int64_t Count() const { return static_cast<std::int64_t>(pairs_.size()); }
  /// A copy of pair `index`; std::out_of_range when index is not below Count().
  [[nodiscard]] TermPair GetAt(std::int64_t index) const;
  /// Appends the pair.
  void Add(TermPair pair);
  /// Replaces pair `index`; std::out_of_range when index is not below Count().
  void SetAt(std::int64_t index, TermPair pair);
  /// Removes every pair.
  void Clear() { pairs_.clear(); }
  /// True when some pair's First equals `text` code unit by code unit.
  [[nodiscard]] bool ContainsFirst(std::u16string_view text) const;
  /// True when some pair equals `pair` in both parts.
  [[nodiscard]] bool Contains(const TermPair& pair) const;

  /// Sets every pair's Second to the sort key of its First, read as a
  /// reference numeral (NumeralSortKey).
  void SetNumeralSortKeys(std::u16string_view dashMarks);

  /// Sorts all pairs ascending by Second, compared code unit by code unit (a
  /// proper prefix first). Pairs with equal keys keep no defined order. An
  /// empty list or a list of one pair is left as it is.
  void Sort();
  /// The quicksort over pairs lo..hi (both inclusive, lo <= hi < Count()).
  void SortRange(std::int64_t lo, std::int64_t hi);
  /// The pivot index for lo..hi: -1 when all Seconds there are equal; else,
  /// with d the first index after lo whose Second differs from that of lo,
  /// the one of lo and d with the larger Second.
  [[nodiscard]] std::int64_t FindPivot(std::int64_t lo, std::int64_t hi) const;
  /// Reorders lo..hi so that the Seconds below `v` come first; returns the
  /// first index of the part whose Seconds are >= v.
  std::int64_t Partition(std::int64_t lo, std::int64_t hi, const std::u16string& v);

 private:
  std::vector<TermPair> pairs_;
};

/// The sort key of a reference numeral: its leading number padded with
/// full-width zeros to five digits (only the last five digits kept when it is
/// longer), the rest of the numeral behind; "９" in front instead of the first
/// zero when the numeral has no leading number (or one of zeros only); then,
/// when the last character is one of `dashMarks` at 0-based position p, that
/// character replaced by p + 1 in two half-width digits, else "００" appended.
///   "１０" -> "０００１０００", "１０’" -> "０００１０07", "Ａ" -> "９００００Ａ００"
/// Half-width digits sort before full-width zeros, so "12" comes before "9".
[[nodiscard]] std::u16string NumeralSortKey(std::u16string_view numeral, std::u16string_view dashMarks);
