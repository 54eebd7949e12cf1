// figures/files/PasteList.cpp - ordering, selecting and heading the entries of a paste.
#include "figures/files/PasteList.h"

#include <vector>

#include "figures/files/ImageFileListing.h"
#include "figures/files/ImageFileName.h"
#include "figures/records/ImageKinds.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/OutputFileSpec.h"

// Readies a list of image files for pasting and proposes a page name from such a list.
// BuildPasteList sorts before it numbers, because the running count follows list order; the count
// rises for selected entries only, so files of unticked kinds leave no gaps.
std::int64_t BuildPasteList(ImageFileList& list, const ImagePasteSettings& settings) {
  if (settings.OrderCode == 1) list.SortByNumber();
  else if (settings.OrderCode == 2) list.SortByFileName();

  const ImageKinds kinds{settings.Png, settings.Gif, settings.Bmp, settings.Jpg};
  std::int64_t count = 0;
  for (std::int64_t i = 0; i < list.Count(); ++i) {
    // Works on a copy; SetAt below writes it back for unselected entries too, so an earlier
    // selection mark is replaced.
    ImageFileEntry e = list.GetAt(i);
    e.SetSelected(kinds.Includes(e.FileName));
    if (e.IsSelected()) {
      ++count;
      std::u16string number;
      if (!settings.Series) {
        number = settings.Number;
        if (number.empty() && settings.HeaderCode == kHeaderFigure) number = u"　";
      } else if (settings.NumCode == 1) {
        number = e.Number;
      } else if (settings.NumCode == 2) {
        // count already includes this entry, hence the - 1: StartNumber 5 gives the first selected
        // file 5.
        number = IntToStrSigned(settings.StartNumber + count - 1);
      } else if (settings.NumCode == 3) {
        number = u" ";
      }
      e.Header = MakeFigHeader(settings.HeaderCode, number, e.FileName, e.HeaderWord);
    }
    list.SetAt(i, e);
  }
  return count;
}

std::u16string DefaultHtmlFileName(const ImageFileList& list) {
  std::vector<std::u16string> titles;
  for (const ImageFileEntry& e : list.Entries()) titles.push_back(e.TitleUpper);
  // Fewer than two titles give 0, so front() is not reached on an empty list.
  const std::size_t n = FindSharedTitleParts(titles).prefix;
  // The shared start never ends with a digit, so img001 ... img012 give "img".
  const std::u16string p = n > 0 ? Left(list.Entries().front().FileName, n) : u"";
  return FitFileNameProposal(p, u"Html.htm");
}
