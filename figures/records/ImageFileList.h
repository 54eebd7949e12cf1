// figures/records/ImageFileList.h - the ordered image files of one paste.
//
// A plain value (copies share nothing). Indexes are 0-based; GetAt and SetAt
// throw std::out_of_range (the lists' out-of-range error) for an index outside
// 0..Count()-1 and leave the list unchanged.
//
// The two orders are one selection sort with exchanges, kept exactly because
// the series dialog shows its summary in the order the paste then uses: for
// each position the first entry with the smallest key from there on is
// exchanged into it. Keys compare as UTF-16 code units (a key that begins
// another comes first, the empty key is the smallest). The sort is not
// stable: keys B, B', A with B equal to B' end as A, B', B.
// Cost: O(n^2) key comparisons; a paste holds a folder's figures.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "figures/records/ImageFileEntry.h"

class ImageFileList {
 public:
  /// Appends a copy.
  void Add(const ImageFileEntry& entry) { entries_.push_back(entry); }
  [[nodiscard]] std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  /// A copy of the entry at `index`.
  [[nodiscard]] ImageFileEntry GetAt(std::int64_t index) const;
  /// Replaces every field of the entry at `index`.
  void SetAt(std::int64_t index, const ImageFileEntry& entry);
  /// The entries in order, for reading.
  [[nodiscard]] const std::vector<ImageFileEntry>& Entries() const { return entries_; }

  /// True when some FileName ends with "." + kind, letters a-z compared
  /// without regard to case (a name as short as the suffix or shorter is
  /// compared whole); false for an empty list.
  [[nodiscard]] bool HasKind(std::u16string_view kind) const;
  [[nodiscard]] bool HasPng() const { return HasKind(u"png"); }
  [[nodiscard]] bool HasGif() const { return HasKind(u"gif"); }
  [[nodiscard]] bool HasBmp() const { return HasKind(u"bmp"); }
  /// .jpg or .jpeg.
  [[nodiscard]] bool HasJpg() const { return HasKind(u"jpg") || HasKind(u"jpeg"); }

  /// Orders the list by SortKey.
  void SortByNumber();
  /// Orders the list by FileNameUpper.
  void SortByFileName();

 private:
  std::vector<ImageFileEntry> entries_;
};
