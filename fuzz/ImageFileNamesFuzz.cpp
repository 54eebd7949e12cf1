// fuzz/ImageFileNamesFuzz.cpp - numbering image files from their names, the paste list and the series summary.
//
// Fields: 0 the file names of a folder, one per line (LF); 1 choices (byte 0:
// header code 0-9, byte 1: order code 0-3, byte 2: number mode 0-4, byte 3:
// the start number, byte 4: the unticked kinds as bits). Numbers the names,
// orders, selects and heads them, proposes the page name and builds the
// series dialog's summary, checking what each promises.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figures/dialogs/SeriesSummary.h"
#include "figures/files/ImageFileListing.h"
#include "figures/files/ImageFileName.h"
#include "figures/files/PasteList.h"
#include "fuzz/FuzzInput.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// The leading digits of a key.
std::u16string DigitsOf(const std::u16string& key) {
  std::size_t n = 0;
  while (n < key.size() && IsDigit(key[n])) ++n;
  return key.substr(0, n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string text = in.Text(0);
  std::vector<std::u16string> names;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size() && names.size() < 200; ++i) {
    if (i == text.size() || text[i] == u'\n') {
      if (i > start) names.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }

  ImageFileList list = MakeImageFileList(names);
  fuzzing::Check(list.Count() == static_cast<std::int64_t>(names.size()), "one entry per name");
  std::size_t width = kSortKeyMinWidth;
  for (const ImageFileEntry& e : list.Entries()) width = std::max(width, DigitsOf(e.SortKey).size());
  for (const ImageFileEntry& e : list.Entries()) {
    fuzzing::Check(e.SortKey.empty() == e.Title.empty(), "a key exactly when the middle part is not empty");
    fuzzing::Check(e.TitleUpper.size() >= e.Title.size(), "the middle part is cut from the title");
    for (char16_t c : e.Number)
      fuzzing::Check(!(c >= u'０' && c <= u'９'), "numbers are half-width");
    if (!e.SortKey.empty()) {
      const std::size_t digits = DigitsOf(e.SortKey).size();
      fuzzing::Check(digits == width || digits == width - 1, "every key of a list has one width");
    }
  }
  fuzzing::Check(DefaultHtmlFileName(list).ends_with(u"Html.htm"), "the page name ends Html.htm");

  ImagePasteSettings s;
  s.Series = true;
  s.HeaderCode = in.Byte(1, 0) % 10;
  s.OrderCode = in.Byte(1, 1) % 4;
  s.NumCode = in.Byte(1, 2) % 5;
  s.StartNumber = in.Byte(1, 3);
  const unsigned off = in.Byte(1, 4);
  s.Png = !(off & 1);
  s.Gif = !(off & 2);
  s.Bmp = !(off & 4);
  s.Jpg = !(off & 8);

  SeriesSummaryChoice choice;
  choice.headerCode = s.HeaderCode;
  choice.orderCode = s.OrderCode;
  choice.numberMode = s.NumCode;
  choice.startNumber = s.StartNumber;
  choice.kinds = ImageKinds{s.Png, s.Gif, s.Bmp, s.Jpg};
  ImageFileList shown = list;
  if (s.OrderCode == 1) shown.SortByNumber();
  else if (s.OrderCode == 2) shown.SortByFileName();
  const SeriesSummary summary = BuildSeriesSummary(shown, choice);
  fuzzing::Check(summary.ok != summary.text.starts_with(u"(！)"), "OK exactly when the summary holds no error");
  fuzzing::Check(!summary.ok || summary.text.ends_with(u"\r\n"), "every line of a summary ends with CR LF");

  const std::int64_t count = BuildPasteList(list, s);
  std::int64_t selected = 0;
  for (const ImageFileEntry& e : list.Entries()) {
    if (!e.IsSelected()) continue;
    ++selected;
    fuzzing::Check(IsImageFileName(e.FileName), "only image files are selected");
  }
  fuzzing::Check(count == selected, "the count is that of the selected entries");
  if (s.OrderCode == 1) {
    for (std::int64_t i = 1; i < list.Count(); ++i)
      fuzzing::Check(!(list.GetAt(i).SortKey < list.GetAt(i - 1).SortKey), "ordered by key");
  }
  return 0;
}
