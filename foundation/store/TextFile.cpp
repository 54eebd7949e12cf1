/*
 * Converts between file bytes and UTF-16 text, with all decoding for the line readers in one
 * helper that also reports whether an unmarked file could be converted without loss. The callers
 * differ in what they do with that report: one rewrites the file, one hands the new bytes back,
 * and the others ignore it. ReadTextFile stands apart, since it takes every unmarked file as ANSI
 * without trying UTF-8 first.
 */
#include "foundation/store/TextFile.h"

#include "foundation/strings/StringOps.h"
#include "platform/os/CodePage.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::u16string_view UpToNul(std::u16string_view text) {
  const auto nul = text.find(u'\0');
  return nul == std::u16string_view::npos ? text : text.substr(0, nul);
}

// A file shorter than three bytes compares unequal, so no length check is needed.
bool HasBom(const std::string& bytes) { return bytes.compare(0, kBom.size(), kBom) == 0; }

}  // namespace

std::u16string ReadTextFile(std::u16string_view path, bool& isUtf8) {
  isUtf8 = false;
  const platform::FileBytes file = platform::ReadFileBytes(path);
  if (file.status != platform::ReadStatus::Ok) return {};
  std::u16string text;
  if (HasBom(file.bytes)) {
    isUtf8 = true;
    text = platform::Utf8ToUtf16(std::string_view(file.bytes).substr(kBom.size()));
  } else {
    text = platform::AnsiToUtf16(file.bytes);
  }
  text.resize(UpToNul(text).size());
  return text;
}

namespace {

// The text of a file's bytes, decoded as ReadTextFileLines says; `rewrite`
// tells whether a file without mark may be converted to UTF-8 without losing
// anything.
std::u16string DecodeLinesText(const std::string& bytes, bool& rewrite) {
  // Stays false for a file with the mark, which is already in the target form.
  rewrite = false;
  std::u16string text;
  if (HasBom(bytes)) {
    text = platform::Utf8ToUtf16(std::string_view(bytes).substr(kBom.size()));
  } else if (platform::IsValidUtf8(bytes)) {
    // A file without mark: UTF-8 written by another program stays UTF-8;
    // anything else is code page 932. The file may be converted only when
    // the text says everything the bytes said: no NUL cut, no byte that the
    // code page could not decode.
    text = platform::Utf8ToUtf16(bytes);
    // Plain ASCII passes the UTF-8 test too, so such a file also counts as convertible.
    rewrite = text.find(u'\0') == std::u16string::npos;
  } else {
    text = platform::AnsiToUtf16(bytes);
    // Encoding the text again must give the very same bytes; a byte replaced during decoding would
    // show up here as a difference.
    rewrite = text.find(u'\0') == std::u16string::npos && platform::Utf16ToAnsi(text) == bytes;
  }
  // The cut comes after `rewrite` is settled, because the tests above must still see a U+0000 that
  // it removes.
  text.resize(UpToNul(text).size());
  return text;
}

BstrList SplitLines(std::u16string text) {
  // CR LF has to go first: were lone CRs replaced before it, "a\r\nb" would become "a\n\nb" and
  // gain an empty line.
  ReplaceAll(text, u"\r\n", u"\n");
  ReplaceAll(text, u"\r", u"\n");
  return BstrList(text, u"\n");
}

}  // namespace

BstrList ReadTextFileLines(std::u16string_view path) {
  const platform::FileBytes file = platform::ReadFileBytes(path);
  if (file.status != platform::ReadStatus::Ok) return {};
  bool rewrite = false;
  std::u16string text = DecodeLinesText(file.bytes, rewrite);
  // Written before the text is moved into SplitLines, and with its own line ends, as splitting is
  // what normalises them. The result is ignored because the lines are valid either way.
  if (rewrite) WriteTextFileUtf8(path, text);
  return SplitLines(std::move(text));
}

std::u16string DecodeTextBytes(std::string_view bytes) {
  bool rewrite = false;
  return DecodeLinesText(std::string(bytes), rewrite);
}

BstrList DecodeTextLines(std::string_view bytes) { return SplitLines(DecodeTextBytes(bytes)); }

BstrList DecodeTextLinesForConversion(std::string_view bytes, std::string& converted) {
  bool rewrite = false;
  std::u16string text = DecodeLinesText(std::string(bytes), rewrite);
  // The empty string means "nothing to write"; real converted bytes are never empty, as they hold
  // at least the mark.
  converted = rewrite ? Utf8TextFileBytes(text) : std::string();
  return SplitLines(std::move(text));
}

BstrList ReadTextFileLinesAsIs(std::u16string_view path) {
  const platform::FileBytes file = platform::ReadFileBytes(path);
  if (file.status != platform::ReadStatus::Ok) return {};
  bool rewrite = false;
  return SplitLines(DecodeLinesText(file.bytes, rewrite));
}

std::string Utf8TextFileBytes(std::u16string_view text) {
  std::string bytes(kBom);
  bytes += platform::Utf16ToUtf8(UpToNul(text));
  return bytes;
}

bool WriteTextFileUtf8(std::u16string_view path, std::u16string_view text) {
  return platform::WriteFileAtomic(path, Utf8TextFileBytes(text));
}

bool WriteTextFileAnsi(std::u16string_view path, std::u16string_view text) {
  // A copy is needed since the line ends are changed in place; cutting first keeps text behind a
  // U+0000 out of the file.
  std::u16string crlf(UpToNul(text));
  ReplaceAll(crlf, u"\n", u"\r\n");
  return platform::WriteFileAtomic(path, platform::Utf16ToAnsi(crlf));
}

bool WriteTextFileAnsi(std::u16string_view path, std::u16string_view text,
                       const std::function<std::string(char32_t)>& substitute) {
  std::u16string crlf(UpToNul(text));
  ReplaceAll(crlf, u"\n", u"\r\n");
  return platform::WriteFileAtomic(path, platform::Utf16ToAnsi(crlf, substitute));
}
