#include "host/vnword/DocumentFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/os/Utf8.h"

std::optional<Document> LoadTextDocument(const std::string& path, TextFileStyle& style,
                                         std::string& error) {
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
  style = TextFileStyle{};
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    style.byteOrderMark = true;
    bytes.erase(0, 3);
  }
  style.crlf = bytes.find("\r\n") != std::string::npos;
  const std::u16string raw = platform::Utf8ToUtf16(bytes);
  std::u16string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'\r' && i + 1 < raw.size() && raw[i + 1] == u'\n') continue;
    text += raw[i] == u'\n' ? u'\r' : raw[i];
  }
  const std::u16string name =
      platform::Utf8ToUtf16(std::filesystem::path(path).filename().string());
  return Document(name, text);
}

std::string DocumentFileText(const Document& doc, const TextFileStyle& style) {
  std::u16string text = doc.Text();
  std::u16string out;
  out.reserve(text.size() + text.size() / 16);
  for (char16_t c : text) {
    if (c == u'\r') {
      out += style.crlf ? u"\r\n" : u"\n";
    } else {
      out += c;
    }
  }
  return (style.byteOrderMark ? "\xEF\xBB\xBF" : "") + platform::Utf16ToUtf8(out);
}

bool SaveTextDocument(const Document& doc, const TextFileStyle& style, const std::string& path,
                      std::string& error) {
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".vnword-tmp";
  const std::string bytes = DocumentFileText(doc, style);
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
