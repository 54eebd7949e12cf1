// figures/files/ImageFileListing.cpp - listing a folder and numbering its image files.
#include "figures/files/ImageFileListing.h"

#include <algorithm>

#include "figures/files/ImageFileName.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/StringOps.h"
#include "platform/os/FileSystem.h"

namespace {

// Turns a chosen path into a numbered list of files. ListImageFiles gathers the names, from the
// path itself or from its folder, and MakeImageFileList fills the entries in passes: the first
// builds upper-cased titles, FindSharedTitleParts measures what they share, and the second reads a
// number from what lies between. Sort keys come last, because their width depends on the longest
// digit run of the whole list.
bool IsDigitAnyWidth(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// Replaces characters one for one, so lengths measured on upper-cased titles can cut the titles in
// their own case.
std::u16string UpperAZ(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return out;
}

}  // namespace

SharedTitleParts FindSharedTitleParts(const std::vector<std::u16string>& titlesUpper) {
  BstrList titles;
  for (const auto& t : titlesUpper) titles.Add(t);
  std::u16string prefix = titles.CommonPrefix();
  std::u16string suffix = titles.CommonSuffix();
  // A shared part that reaches into a number would cut digits off it.
  while (!prefix.empty() && IsDigitAnyWidth(prefix.back())) prefix.pop_back();
  // FIG11 and FIG21 share the end "1": lead becomes 1 and the returned suffix 0, so both keep
  // their two digits.
  std::size_t lead = 0;
  while (lead < suffix.size() && IsDigitAnyWidth(suffix[lead])) ++lead;
  return SharedTitleParts{prefix.size(), suffix.size() - lead};
}

ImageFileList MakeImageFileList(const std::vector<std::u16string>& fileNames) {
  std::vector<ImageFileEntry> entries;
  std::vector<std::u16string> titlesUpper;
  for (const auto& name : fileNames) {
    ImageFileEntry e;
    e.FileName = name;
    e.FileNameUpper = UpperAZ(name);
    e.Title = LeftOfLast(name, u".");  // the whole name without a "."
    e.TitleUpper = UpperAZ(e.Title);
    // Must be read here, while Title is still whole; the second pass overwrites it with the middle
    // part.
    e.HeaderWord = RightOfLast(e.Title, u"_");
    titlesUpper.push_back(e.TitleUpper);
    entries.push_back(std::move(e));
  }

  const SharedTitleParts shared = FindSharedTitleParts(titlesUpper);
  std::vector<FileNameNumber> numbers(entries.size());
  std::vector<bool> hasMiddle(entries.size(), false);
  std::size_t width = kSortKeyMinWidth;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ImageFileEntry& e = entries[i];
    // The shared start and end can overlap in a short title. AA and AAA share 2 and 2: AAA keeps
    // "A" after the first cut, which is not longer than 2, so its middle is empty.
    std::u16string middle = e.Title.size() > shared.prefix ? DropLeft(e.Title, shared.prefix) : u"";
    middle = middle.size() > shared.suffix ? DropRight(middle, shared.suffix) : u"";
    e.Title = middle;
    if (middle.empty()) continue;
    hasMiddle[i] = true;
    numbers[i] = NumberFromFileName(middle);
    width = std::max(width, numbers[i].Digits.size());
  }

  ImageFileList list;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (hasMiddle[i]) {
      entries[i].Number = numbers[i].Number;
      // Rebuilt with the common width, since the key in numbers[i] is padded to the minimum only:
      // beside 123456, 23456 becomes 023456.
      entries[i].SortKey = SortKeyOf(numbers[i].Digits, numbers[i].Suffix, width);
    }
    list.Add(entries[i]);
  }
  return list;
}

ImageFileList ListImageFiles(std::u16string_view chosenPath, bool series) {
  const std::int64_t cut = [&] {
    const std::size_t at = chosenPath.rfind(u'\\');
    return at == std::u16string_view::npos ? std::int64_t{-1} : static_cast<std::int64_t>(at);
  }();
  std::vector<std::u16string> names;
  if (!series) {
    names.emplace_back(chosenPath.substr(static_cast<std::size_t>(cut + 1)));
  } else if (cut >= 0) {
    for (const platform::FolderItem& item :
         platform::ListFolder(chosenPath.substr(0, static_cast<std::size_t>(cut)))) {
      if (!item.isDirectory && IsImageFileName(item.name)) names.push_back(item.name);
    }
  }
  return MakeImageFileList(names);
}
