// foundation/strings/MatchRecList.h - ordered list of MatchRec records.
//
// A plain value type that owns copies of its records. Indexes are 0-based;
// GetAt and ItemAt throw std::out_of_range (the lists' out-of-range error) for
// an index outside 0..Count()-1.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/strings/MatchRec.h"

class MatchRecList {
 public:
  /// Appends a copy of the record.
  void Push(const MatchRec& record);
  /// Removes all records.
  void Clear();
  /// Copy of the record; throws std::out_of_range for a bad index.
  [[nodiscard]] MatchRec GetAt(std::int64_t index) const;
  /// The record itself, valid until the list next changes in size; throws
  /// std::out_of_range for a bad index.
  [[nodiscard]] MatchRec& ItemAt(std::int64_t index);
  [[nodiscard]] const MatchRec& ItemAt(std::int64_t index) const;
  /// Number of records.
  [[nodiscard]] std::int64_t Count() const;

 private:
  std::size_t CheckedIndex(std::int64_t index) const;

  std::vector<MatchRec> records_;
};
