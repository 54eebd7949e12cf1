#include "host/vnword/DocumentFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/os/Utf8.h"

std::optional<Document> LoadTextDocument(const std::string& path, TextEncoding asked, TextFileStyle& style,
                                         std::string& error, bool* notInEncoding) {
  if (notInEncoding) *notInEncoding = false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::is_directory(status)) {
    error = "cannot read document " + path + ": it is a folder";
    return std::nullopt;
  }
  if (!ec && std::filesystem::is_regular_file(status) &&
      std::filesystem::file_size(path, ec) > kMaxDocumentBytes) {
    error = "cannot read document " + path + ": larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read document " + path;
    return std::nullopt;
  }
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    in.setstate(std::ios::badbit);  // the stream reports the read error by throwing
  }
  if (in.bad() || bytes.size() > kMaxDocumentBytes) {
    error = "cannot read document " + path;
    return std::nullopt;
  }
  std::string problem;
  const std::optional<std::u16string> text = DecodeDocumentText(bytes, asked, style, problem);
  if (!text) {
    error = "cannot read document " + path + ": " + problem;
    if (notInEncoding) *notInEncoding = true;
    return std::nullopt;
  }
  const std::u16string name =
      platform::Utf8ToUtf16(std::filesystem::path(path).filename().string());
  return Document(name, *text);
}

bool SaveTextDocument(const Document& doc, const TextFileStyle& style, const std::string& path,
                      std::string& error) {
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".vnword-tmp";
  std::string problem;
  const std::optional<std::string> encoded = EncodeDocumentText(doc.Text(), style, problem);
  if (!encoded) {
    error = "cannot write " + path + " in " + std::string(EncodingName(style.encoding)) + ": " + problem +
            "; nothing was written";
    return false;
  }
  const std::string& bytes = *encoded;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      error = "cannot write " + path;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    error = "cannot replace " + path;
    return false;
  }
  return true;
}
