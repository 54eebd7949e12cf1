// figures/records/ImageKinds.cpp - the extension test of the image kinds.
#include "figures/records/ImageKinds.h"

#include <string>

#include "foundation/strings/StringOps.h"

bool ImageKinds::Includes(std::u16string_view fileName) const {
  std::u16string name(fileName);
  MakeLower(name);
  // Right takes the last ext.size() characters, so "A.JPEG", lowered to "a.jpeg", gives "jpeg"
  // against ".jpg" and fails there, then matches ".jpeg".
  auto endsWith = [&name](std::u16string_view ext) { return Right(name, ext.size()) == ext; };
  return (png && endsWith(u".png")) || (gif && endsWith(u".gif")) || (bmp && endsWith(u".bmp")) ||
         (jpg && (endsWith(u".jpg") || endsWith(u".jpeg")));
}
