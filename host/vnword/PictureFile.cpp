// host/vnword/PictureFile.cpp - whether Word can insert a file as a picture.
#include "host/vnword/PictureFile.h"

#include <filesystem>
#include <fstream>

#include "platform/os/FileSystem.h"

std::string_view PictureFormat(std::string_view head) {
  if (head.starts_with("\x89PNG\r\n\x1A\n")) return "PNG";
  if (head.starts_with("GIF87a") || head.starts_with("GIF89a")) return "GIF";
  if (head.starts_with("BM")) return "BMP";
  if (head.starts_with("\xFF\xD8\xFF")) return "JPEG";
  return "";
}

std::u16string PictureFileProblem(std::u16string_view windowsPath) {
  const std::u16string file(windowsPath);
  const std::string host = platform::HostPath(windowsPath);
  std::error_code ec;
  const auto status = std::filesystem::status(host, ec);
  const std::u16string unreadable = u"the picture file " + file + u" cannot be read";
  // A missing file, a folder or a device (a pipe would never end its read) is no picture.
  if (host.empty() || ec || !std::filesystem::is_regular_file(status)) return unreadable;
  std::ifstream in(host, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  if (in.bad() || (!in && !in.eof())) return unreadable;
  if (PictureFormat(std::string_view(head, static_cast<std::size_t>(in.gcount()))).empty())
    return u"the file " + file + u" is no picture Word can insert (PNG, GIF, BMP or JPEG)";
  return {};
}
