/*
 * Looks up and edits the entries of one section, by key or by position. Key lookups go through
 * FindKey, a linear search that lowers the wanted key but not the stored ones, so stored keys must
 * be lower case. Positional access goes through Checked, which throws.
 */
#include "foundation/store/IniSection.h"

#include <stdexcept>

#include "foundation/strings/StringOps.h"

namespace {

std::size_t Checked(std::int64_t index, std::size_t size) {
  // An index equal to the size is refused too, so an empty section refuses every index.
  if (index < 0 || static_cast<std::uint64_t>(index) >= size) {
    throw std::out_of_range("IniSection entry index out of range");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace

std::int64_t IniSection::FindKey(std::u16string_view key) const {
  const std::u16string wanted = Lowered(key);
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    if (Entries[i].first == wanted) return static_cast<std::int64_t>(i);
  }
  return -1;
}

std::u16string IniSection::GetValue(std::u16string_view key, std::u16string_view def) const {
  const auto i = FindKey(key);
  return i < 0 ? std::u16string(def) : Entries[static_cast<std::size_t>(i)].second;
}

void IniSection::SetValue(std::u16string_view key, std::u16string_view value) {
  const auto i = FindKey(key);
  if (i >= 0) {
    Entries[static_cast<std::size_t>(i)].second.assign(value);
  } else {
    Entries.emplace_back(Lowered(key), std::u16string(value));
  }
}

bool IniSection::RemoveKey(std::u16string_view key) {
  const auto i = FindKey(key);
  if (i < 0) return false;
  // Later entries move down by one, so indexes found earlier no longer hold.
  Entries.erase(Entries.begin() + i);
  return true;
}

IniSection::Entry IniSection::EntryAt(std::int64_t index) const {
  return Entries[Checked(index, Entries.size())];
}

void IniSection::RemoveEntryAt(std::int64_t index) {
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(Checked(index, Entries.size())));
}

// The entry is stored as given: its key must already be lower case and not used by another entry.
void IniSection::SetEntryAt(std::int64_t index, const Entry& entry) {
  Entries[Checked(index, Entries.size())] = entry;
}
