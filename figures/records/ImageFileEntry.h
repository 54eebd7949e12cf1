// figures/records/ImageFileEntry.h - one image file of a paste, with what its name yields.
//
// A plain value: copying an entry copies its texts, so a copy never changes
// with the original. The numbering (figures/files/ImageFileListing.h) fills
// the name fields, the number and the sort key; BuildPasteList
// (figures/files/PasteList.h) marks the entry and computes its header just
// before the paste.
#pragma once

#include <string>

struct ImageFileEntry {
  /// The name with its extension, without the folder ("fig01.png").
  std::u16string FileName;
  /// FileName with a-z upper-cased: the key of the order by file name.
  std::u16string FileNameUpper;
  /// The number read from the name, in half-width characters ("12A"); empty
  /// when the name yields none.
  std::u16string Number;
  /// The key of the order by number: the digits zero-padded to the width of
  /// the list, then the letter suffix ("00012A"). Empty exactly when the
  /// middle part of the name is empty; a middle part without digits gives
  /// zeros one fewer than that width, then its suffix ("0000").
  std::u16string SortKey;
  /// First the name without its extension; once the whole list is known, the
  /// middle part left after cutting what every title of the list shares.
  std::u16string Title;
  /// The full title with a-z upper-cased; the shared parts are found on these.
  std::u16string TitleUpper;
  /// The part of the title after its last "_" (the whole title without one):
  /// the header word of header code 8.
  std::u16string HeaderWord;
  /// The entry takes part in the paste (its kind is ticked).
  bool Selected = false;
  /// The header computed for the paste ("【図１】").
  std::u16string Header;

  /// Every text empty and Selected false, as a new entry.
  void Init() { *this = ImageFileEntry{}; }
  [[nodiscard]] bool IsSelected() const { return Selected; }
  void SetSelected(bool selected) { Selected = selected; }
};
