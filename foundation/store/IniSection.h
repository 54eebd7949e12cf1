// foundation/store/IniSection.h - one section of a settings store: ordered key/value pairs.
//
// Keys are kept in lower case (A to Z only) and compared after lowering, so
// lookups ignore the case of A to Z; all other characters compare exactly.
// Entries keep the order in which their keys were first set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniSection {
 public:
  using Entry = std::pair<std::u16string, std::u16string>;  ///< key (lower case), value

  std::u16string Name;          ///< section name in lower case
  std::vector<Entry> Entries;   ///< in the order first set

  /// Empty name, no entries.
  IniSection() = default;

  /// Index of the entry whose key equals `key` after lowering; -1 when none.
  [[nodiscard]] std::int64_t FindKey(std::u16string_view key) const;

  /// The entry's value (possibly empty), or `def` when the key is missing.
  [[nodiscard]] std::u16string GetValue(std::u16string_view key, std::u16string_view def) const;

  /// Lowers the key; replaces the value in place or appends a new entry.
  void SetValue(std::u16string_view key, std::u16string_view value);

  /// Removes the entry; false when it was missing.
  bool RemoveKey(std::u16string_view key);

  /// Plain list access; each throws std::out_of_range for an index outside
  /// 0..EntryCount()-1.
  [[nodiscard]] Entry EntryAt(std::int64_t index) const;
  [[nodiscard]] std::int64_t EntryCount() const { return static_cast<std::int64_t>(Entries.size()); }
  void RemoveEntryAt(std::int64_t index);
  void SetEntryAt(std::int64_t index, const Entry& entry);
};
