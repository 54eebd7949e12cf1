// The archive's paths and URLs: image references, part names, content types.
#include "output/mhtml/MhtmlWriter.h"

#include "foundation/strings/StringOps.h"
#include "output/text/HtmlTextHelpers.h"

namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::u16string FolderOf(std::u16string_view path) { return LeftOfLast(path, u"\\"); }

// Cuts at the first dot of the file name, not the last: C:\out\a.b.html gives "a".
std::u16string StemOf(std::u16string_view path) { return LeftOfFirst(RightOfLast(path, u"\\"), u"."); }

}  // namespace

std::u16string MhtmlWriter::PathToFileUrlPath(std::u16string_view path) {
  std::u16string url(path);
  for (char16_t& c : url) {
    if (c == u'\\') c = u'/';
  }
  return url;
}

std::u16string MhtmlWriter::ResolveImgSrc(std::u16string_view folder, std::u16string_view value) {
  if (value.empty()) return u"(error) Url UnDefined";
  // The length is tested first so that the three characters may be read. A drive without a
  // backslash after the colon does not count as rooted.
  const bool driveRooted = value.size() >= 3 && IsAsciiLetter(value[0]) && value[1] == u':' && value[2] == u'\\';
  if (driveRooted || value[0] == u'\\') return std::u16string(value);
  std::u16string_view f = folder;
  // Without its closing backslash the folder can be joined with exactly one, and the first "..\"
  // takes a real name rather than an empty one.
  if (!f.empty() && f.back() == u'\\') f.remove_suffix(1);
  const std::size_t floor = NetworkShareRootLength(f);
  // Only leading steps are resolved; one further inside the value stays. From C:\a\b, the value
  // ..\..\x.png shortens the folder to C:\a, then to C:, and gives C:\x.png. Another "..\" would
  // be removed from the value while the folder stays C:.
  for (;;) {
    if (value.substr(0, 2) == u".\\") {
      value.remove_prefix(2);
    } else if (value.substr(0, 3) == u"..\\") {
      value.remove_prefix(3);
      const std::size_t last = f.rfind(u'\\');
      if (last != std::u16string_view::npos && f.size() > floor) f = f.substr(0, last);
    } else {
      break;
    }
  }
  return std::u16string(f) + u"\\" + std::u16string(value);
}

std::u16string MhtmlWriter::DocXmlPath(std::u16string_view path, std::u16string_view suffix) {
  return FolderOf(path) + u"\\" + StemOf(path) + u"_fugouinfo" + std::u16string(suffix) + u".xml";
}

std::u16string MhtmlWriter::EdePrmXmlPath(std::u16string_view path) {
  return FolderOf(path) + u"\\" + StemOf(path) + u"_edeprm.xml";
}

std::u16string MhtmlWriter::FigInfoXmlPath(std::u16string_view imagePath) {
  std::u16string name = RightOfLast(imagePath, u"\\");
  // The extension stays part of the name, so fig1.png and fig1.jpg in one folder get different
  // files, figinfo_fig1_png.xml and figinfo_fig1_jpg.xml.
  ReplaceAll(name, u".", u"_");
  return FolderOf(imagePath) + u"\\figinfo_" + name + u".xml";
}

std::u16string MhtmlWriter::ImageSubtype(std::u16string_view imagePath) {
  std::u16string four = Right(imagePath, 4);
  // ".jpeg" has five characters, so the four-character ending alone could not recognise it.
  std::u16string five = Right(imagePath, 5);
  MakeLower(four);
  MakeLower(five);
  if (four == u".png") return u"png";
  if (four == u".gif") return u"gif";
  if (four == u".bmp") return u"x-ms-bmp";
  if (four == u".jpg" || five == u".jpeg") return u"jpeg";
  return {};
}
