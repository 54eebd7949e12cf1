// figures/files/ImageFileListing.h - the numbered list of the image files of a paste.
//
//   ImageFileList list = ListImageFiles(u"D:\\figs\\fig01.png", true);
//   // fig01.png, fig02.png, fig10.png: numbers 1, 2, 10; keys 00001, 00002, 00010
//
// The number of each file comes from what is left of its title once the part
// every title of the list begins with and the part every title ends with are
// cut away (compared with a-z upper-cased): fig01, fig02, fig10 leave 01, 02,
// 10. Those shared parts never end, or begin, inside a run of digits: the
// shared start of fig10 ... fig19 is FIG, not FIG1, and 1, 11, 21 share no
// end, so no file loses a digit of its number. Sort keys are padded to the
// longest digit run of the list, so 100000 sorts after 1 and 123456 after
// 23456.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "figures/records/ImageFileList.h"

/// The lengths of the start and the end that every title shares, as cut
/// before numbering. Both 0 for fewer than two titles.
struct SharedTitleParts {
  std::size_t prefix = 0;
  std::size_t suffix = 0;
};

/// The shared start and end of the upper-cased titles (BstrList's common
/// prefix and suffix), each taken back until it no longer ends (the start) or
/// begins (the end) with a digit of either width.
[[nodiscard]] SharedTitleParts FindSharedTitleParts(const std::vector<std::u16string>& titlesUpper);

/// The list of the given file names (no folder part), in this order, each
/// entry filled: FileName, FileNameUpper, TitleUpper, HeaderWord, and Title
/// (the middle part), Number and SortKey. An entry whose middle part is empty
/// gets an empty Number and SortKey.
[[nodiscard]] ImageFileList MakeImageFileList(const std::vector<std::u16string>& fileNames);

/// The list of a paste: with `series` false the chosen file alone; with it
/// true every item of the chosen file's folder that is not a folder and whose
/// name IsImageFileName, in the order of the folder listing (hidden files
/// included). The folder is the chosen path up to its last "\"; a path
/// without one is a file name alone (and a series of it lists nothing).
[[nodiscard]] ImageFileList ListImageFiles(std::u16string_view chosenPath, bool series);
