// figures/files/PasteList.h - the order, selection and headers of a paste, and the image-link page's name.
#pragma once

#include <cstdint>
#include <string>

#include "figures/records/ImageFileList.h"
#include "figures/records/ImagePasteSettings.h"

/// Readies the list for the paste and returns the number of selected entries:
/// 1. orders it (OrderCode 1 by number, 2 by file name, any other value keeps
///    the order; the single paste hands -1);
/// 2. marks Selected the entries of the ticked kinds (.jpg and .jpeg both
///    under Jpg);
/// 3. gives each selected entry, counting k from 1 in list order, its Header
///    (MakeFigHeader) with the number: for a single paste the settings'
///    Number ("　" when that is empty and HeaderCode is 1); for a series with
///    NumCode 1 the entry's Number, 2 StartNumber + k - 1, 3 " ", any other "".
///    Entries left unselected keep their Header.
std::int64_t BuildPasteList(ImageFileList& list, const ImagePasteSettings& settings);

/// The proposed name of the image-link page: the start that the titles of the
/// list share, as the numbering cuts it (so it never ends with a digit), taken
/// from the first entry's FileName in its own case, then "Html.htm":
/// img001.png ... img012.png give "imgHtml.htm"; one entry gives "Html.htm".
/// A long start is cut in front of "Html.htm" to fit the input box
/// (FitFileNameProposal).
[[nodiscard]] std::u16string DefaultHtmlFileName(const ImageFileList& list);
