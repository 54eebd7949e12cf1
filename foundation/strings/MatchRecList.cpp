/*
 * Stores records by value in a vector. GetAt hands out a copy, while ItemAt returns a reference
 * into the vector's own storage, which a later Push may reallocate.
 */
#include "foundation/strings/MatchRecList.h"

#include <stdexcept>
#include <string>

void MatchRecList::Push(const MatchRec& record) { records_.push_back(record); }

void MatchRecList::Clear() { records_.clear(); }

MatchRec MatchRecList::GetAt(std::int64_t index) const { return records_[CheckedIndex(index)]; }

MatchRec& MatchRecList::ItemAt(std::int64_t index) { return records_[CheckedIndex(index)]; }

const MatchRec& MatchRecList::ItemAt(std::int64_t index) const { return records_[CheckedIndex(index)]; }

std::int64_t MatchRecList::Count() const { return static_cast<std::int64_t>(records_.size()); }

std::size_t MatchRecList::CheckedIndex(std::int64_t index) const {
  // Count() is signed, so a negative index compares correctly; index == Count() is refused too.
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("MatchRecList index " + std::to_string(index) + " outside 0.." +
                            std::to_string(Count() - 1));
  }
  return static_cast<std::size_t>(index);
}
