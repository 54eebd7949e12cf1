// foundation/strings/Int64List.h - ordered list of signed 64-bit integers.
//
// A plain value type. Indexes are 0-based; At and SetAt throw
// std::out_of_range (the lists' out-of-range error) for an index outside
// 0..Count()-1 and leave the list unchanged.
//
// Example:
//   Int64List claims; claims.Push(1); claims.Push(2); claims.Push(30);
//   claims.Join() == u"1,2,30";  claims.Max() == 30;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Int64List {
 public:
  /// Appends the value.
  void Push(std::int64_t value);
  /// Removes all values.
  void Clear();
  /// The value at index; throws std::out_of_range for a bad index.
  [[nodiscard]] std::int64_t At(std::int64_t index) const;
  /// Replaces the value at index; throws std::out_of_range for a bad index.
  void SetAt(std::int64_t index, std::int64_t value);
  /// Number of values.
  [[nodiscard]] std::int64_t Count() const;
  /// True when the list holds the value.
  [[nodiscard]] bool Contains(std::int64_t value) const;
  /// The largest value; -1 when the list is empty (indistinguishable from a
  /// list whose largest value is -1).
  [[nodiscard]] std::int64_t Max() const;
  /// The smallest value; -1 when the list is empty.
  [[nodiscard]] std::int64_t Min() const;
  /// The values as decimal text joined with ","; "" when empty. A negative
  /// value is written with its "-".
  [[nodiscard]] std::u16string Join() const;

 private:
  std::size_t CheckedIndex(std::int64_t index) const;

  std::vector<std::int64_t> values_;
};
