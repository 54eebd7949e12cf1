// fuzz/FigInfoFuzz.cpp - a figure-information file as the archive writer embeds it.
//
// Fields: none; the whole input is the file's bytes, as another program left
// them beside an image (with or without a byte-order mark, UTF-8 or code page
// 932, any line ends). The text the archive embeds must be whole lines ended
// by one LF each, without CR or NUL, and its UTF-8 must decode back to it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "output/mhtml/MhtmlWriter.h"
#include "platform/os/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = MhtmlWriter::FigInfoText(bytes);
  fuzzing::Check(!text.empty() && text.back() == u'\n', "the text ends with one line end");
  fuzzing::Check(text.find(u'\r') == std::u16string::npos, "no CR is left");
  fuzzing::Check(text.find(u'\0') == std::u16string::npos, "the text is cut at NUL");
  const std::string utf8 = platform::Utf16ToUtf8(text);
  fuzzing::Check(platform::IsValidUtf8(utf8), "the part's bytes are valid UTF-8");
  const std::string lines = MhtmlWriter::Base64Utf8Lines(text);
  fuzzing::Check(lines.size() % 77 == 0 || lines.back() == '\r', "Base64 lines end with CR");
  return 0;
}
