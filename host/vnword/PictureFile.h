// host/vnword/PictureFile.h - whether Word can insert a file as a picture.
//
// Word takes a picture by what the file holds, not by its name: a PNG, GIF,
// BMP or JPEG file begins with its format's signature. A file that does not
// (a text named fig2.png, an empty file) is refused, as Word refuses it.
#pragma once

#include <string>
#include <string_view>

/// The format whose signature `head` (the file's first bytes, at least 8
/// when the file has them) begins with: "PNG", "GIF", "BMP" or "JPEG"; ""
/// for none.
[[nodiscard]] std::string_view PictureFormat(std::string_view head);

/// "" when the file at the Windows path is a picture Word can insert; else
/// why not (missing, a folder or no regular file, unreadable, not a picture).
[[nodiscard]] std::u16string PictureFileProblem(std::u16string_view windowsPath);
