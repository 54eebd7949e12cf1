// recognition/ede/ClaimTermPairList.cpp - the pair list and its quicksort by sort key.
#include "recognition/ede/ClaimTermPairList.h"

#include <stdexcept>
#include <utility>

#include "foundation/strings/Numbers.h"

namespace {

// Keeps string pairs in a vector and orders them by Second with a quicksort. For numerals,
// SetNumeralSortKeys must run before Sort, since it overwrites each Second with a key built from
// First. The keys put the leading number into a front of fixed width, so that plain code unit
// comparison follows the size of full-width numbers.
constexpr std::u16string_view kFiveZeros = u"０００００";

void CheckIndex(std::int64_t index, std::int64_t count) {
  // A negative index throws too, before the cast to size_t could turn it into a huge one.
  if (index < 0 || index >= count) throw std::out_of_range("TermPairList index out of range");
}

}  // namespace

TermPair TermPairList::GetAt(std::int64_t index) const {
  CheckIndex(index, Count());
  return pairs_[static_cast<std::size_t>(index)];
}

void TermPairList::Add(TermPair pair) { pairs_.push_back(std::move(pair)); }

void TermPairList::SetAt(std::int64_t index, TermPair pair) {
  CheckIndex(index, Count());
  pairs_[static_cast<std::size_t>(index)] = std::move(pair);
}

bool TermPairList::ContainsFirst(std::u16string_view text) const {
  for (const TermPair& p : pairs_)
    if (p.First == text) return true;
  return false;
}

bool TermPairList::Contains(const TermPair& pair) const {
  for (const TermPair& p : pairs_)
    if (p == pair) return true;
  return false;
}

std::u16string NumeralSortKey(std::u16string_view numeral, std::u16string_view dashMarks) {
  // Padding first and then cutting from the front leaves five digits: "１０" becomes "０００００１０", and
  // two cuts make it "０００１０". The loop stops when the sixth unit is no digit or only five units
  // remain.
  std::u16string key = std::u16string(kFiveZeros) + std::u16string(numeral);
  while (key.size() > 5 && IsNumericText(std::u16string_view(key).substr(0, 6))) key.erase(0, 1);
  // The leading "９" sorts "Ａ" behind numerals such as "１０".
  if (std::u16string_view(key).substr(0, 5) == kFiveZeros) key = u"９" + key.substr(1);
  // back() needs a non-empty numeral, hence the test.
  const std::size_t p = numeral.empty() ? std::u16string_view::npos : dashMarks.find(numeral.back());
  if (p != std::u16string_view::npos) {
    // Only the front was changed so far, so the key's last unit is still the numeral's last
    // character, the dash mark.
    key.pop_back();
    key += IntToStr2(static_cast<std::int64_t>(p) + 1);
  } else {
    key += u"００";
  }
  return key;
}

void TermPairList::SetNumeralSortKeys(std::u16string_view dashMarks) {
  for (TermPair& p : pairs_) p.Second = NumeralSortKey(p.First, dashMarks);
}

void TermPairList::Sort() {
  if (Count() > 1) SortRange(0, Count() - 1);
}

void TermPairList::SortRange(std::int64_t lo, std::int64_t hi) {
  while (lo < hi) {
    const std::int64_t p = FindPivot(lo, hi);
    if (p == -1) return;
    // A copy, because Partition moves the pairs and a reference would change its text midway.
    const std::u16string v = pairs_[static_cast<std::size_t>(p)].Second;
    const std::int64_t k = Partition(lo, hi, v);
    SortRange(lo, k - 1);
    // The loop goes on with the right part. The pivot is the larger of two different Seconds, so
    // both parts hold at least one pair and the range shrinks each time.
    lo = k;
  }
}

std::int64_t TermPairList::FindPivot(std::int64_t lo, std::int64_t hi) const {
  const std::u16string& first = pairs_[static_cast<std::size_t>(lo)].Second;
  for (std::int64_t d = lo + 1; d <= hi; ++d) {
    const std::u16string& other = pairs_[static_cast<std::size_t>(d)].Second;
    // Taking the smaller one could leave nothing below the pivot, and SortRange would repeat the
    // same range forever.
    if (other != first) return first < other ? d : lo;
  }
  return -1;
}

std::int64_t TermPairList::Partition(std::int64_t lo, std::int64_t hi, const std::u16string& v) {
  auto second = [this](std::int64_t i) -> const std::u16string& {
    return pairs_[static_cast<std::size_t>(i)].Second;
  };
  std::int64_t i = lo;
  std::int64_t j = hi;
  // Seconds c, a, b with v = c: c and b are swapped, giving b, a, c, and the scans cross with i =
  // 2, the start of the upper part.
  while (i <= j) {
    while (i <= hi && second(i) < v) ++i;
    while (j >= lo && second(j) >= v) --j;
    if (i > j) break;
    TermPair a = GetAt(i);
    TermPair b = GetAt(j);
    SetAt(i, std::move(b));
    SetAt(j, std::move(a));
    ++i;
    --j;
  }
  return i;
}
