// foundation/strings/BstrList.h - ordered list of strings with split, join and search.
//
// A plain value type: copying a list copies its elements. Indexes are 0-based.
// Every operation that takes an index (GetAt, ItemAt, SetAt, RemoveAt) checks
// it: an index outside 0..Count()-1 throws std::out_of_range (the lists'
// out-of-range error) and leaves the list unchanged.
// Equality (IndexOf, Contains, CommonPrefix, CommonSuffix) is exact: equal
// UTF-16 code units, case and width significant.
//
// Example:
//   BstrList parts(u"a,,b", u",");   // "a", "", "b"
//   parts.Join(u"/") == u"a//b";
//   parts.IndexOf(u"b") == 2;
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BstrList {
 public:
  /// An empty list.
  BstrList() = default;
  /// An empty list, then Split(text, separator).
  BstrList(std::u16string_view text, std::u16string_view separator);

  /// Appends the parts of `text` between occurrences of `separator` behind the
  /// elements already held (the list is not cleared). An empty text appends
  /// nothing; an empty separator appends the whole text as one element.
  /// Consecutive separators give empty elements and a leading separator an
  /// empty first element, but a trailing separator gives no empty last one:
  /// "a,,b" -> a,"",b; ",a" -> "",a; "a," -> a; "," -> "".
  void Split(std::u16string_view text, std::u16string_view separator);

  /// Appends the text.
  void Add(std::u16string_view text);
  /// Removes all elements.
  void Clear();
  /// Removes the element at index; throws std::out_of_range when index is
  /// outside 0..Count()-1.
  void RemoveAt(std::int64_t index);

  /// Copy of the element; throws std::out_of_range for a bad index.
  [[nodiscard]] std::u16string GetAt(std::int64_t index) const;
  /// The element itself, for reading and writing in place; valid until the
  /// list is next changed in size. Throws std::out_of_range for a bad index.
  [[nodiscard]] std::u16string& ItemAt(std::int64_t index);
  [[nodiscard]] const std::u16string& ItemAt(std::int64_t index) const;
  /// Replaces the element; throws std::out_of_range for a bad index.
  void SetAt(std::int64_t index, std::u16string_view text);

  /// Number of elements.
  [[nodiscard]] std::int64_t Count() const;
  /// Index of the first element equal to text, -1 when none is.
  [[nodiscard]] std::int64_t IndexOf(std::u16string_view text) const;
  /// True when an element equals text.
  [[nodiscard]] bool Contains(std::u16string_view text) const;
  /// True when some element contains text as a substring (the empty text is
  /// in every element: true for any non-empty list, false for an empty one).
  [[nodiscard]] bool AnyContains(std::u16string_view text) const;

  /// The elements in order with the separator between neighbours; "" for an
  /// empty list. An empty element still gets its separators.
  [[nodiscard]] std::u16string Join(std::u16string_view separator) const;

  /// The longest text with which every element begins; "" for fewer than two
  /// elements.
  [[nodiscard]] std::u16string CommonPrefix() const;
  /// The longest text with which every element ends; "" for fewer than two
  /// elements.
  [[nodiscard]] std::u16string CommonSuffix() const;

 private:
  std::size_t CheckedIndex(std::int64_t index) const;

  std::vector<std::u16string> items_;
};
