// figures/records/ImageFileList.cpp - kind tests and the two selection sorts.
#include "figures/records/ImageFileList.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/strings/StringOps.h"

namespace {

// Gives checked access to the entries of a paste, tests which file kinds occur and sorts by number
// or by file name. Both accessors turn an index outside the list into an exception, and both sorts
// share one selection sort that differs only in its key.
std::size_t Checked(std::int64_t index, std::size_t count) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= count)
    throw std::out_of_range("ImageFileList index out of range");
  return static_cast<std::size_t>(index);
}

template <class Key>
void SelectionSort(std::vector<ImageFileEntry>& entries, Key key) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t kept = i;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (key(entries[j]) < key(entries[kept])) kept = j;  // strictly smaller only
    }
    // The swap can reorder entries with equal keys: 2a, 2b, 1 becomes 1, 2b, 2a.
    if (kept != i) std::swap(entries[i], entries[kept]);
  }
}

}  // namespace

ImageFileEntry ImageFileList::GetAt(std::int64_t index) const {
  return entries_[Checked(index, entries_.size())];
}

void ImageFileList::SetAt(std::int64_t index, const ImageFileEntry& entry) {
  entries_[Checked(index, entries_.size())] = entry;
}

bool ImageFileList::HasKind(std::u16string_view kind) const {
  // The dot keeps a name such as "photojpg" from counting as jpg.
  std::u16string suffix = u"." + std::u16string(kind);
  MakeLower(suffix);
  for (const ImageFileEntry& e : entries_) {
    std::u16string name = e.FileName;
    MakeLower(name);
    if (Right(name, suffix.size()) == suffix) return true;
  }
  return false;
}

void ImageFileList::SortByNumber() {
  // Comparing as text gives numeric order because the digits are zero-padded: "00002" comes before
  // "00012".
  SelectionSort(entries_, [](const ImageFileEntry& e) -> const std::u16string& { return e.SortKey; });
}

void ImageFileList::SortByFileName() {
  SelectionSort(entries_,
                [](const ImageFileEntry& e) -> const std::u16string& { return e.FileNameUpper; });
}
