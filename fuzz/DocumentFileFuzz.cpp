// fuzz/DocumentFileFuzz.cpp - a document file's bytes as vnword reads them.
//
// The whole input is the file, read as UTF-8 and as cp932 (a byte-order mark
// names its own encoding). A refused file says why; an accepted one has CR
// between its paragraphs and no LF, and written back in its style it reads
// again as the same text in the same style.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "host/vnword/DocumentText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const TextEncoding asked : {TextEncoding::Utf8, TextEncoding::Cp932}) {
    TextFileStyle style;
    std::string problem;
    const auto text = DecodeDocumentText(bytes, asked, style, problem);
    if (!text) {
      fuzzing::Check(!problem.empty(), "a refused file says why");
      continue;
    }
    fuzzing::Check(text->find(u'\n') == std::u16string::npos, "paragraphs end with CR only");
    const auto written = EncodeDocumentText(*text, style, problem);
    fuzzing::Check(written.has_value(), "a text read from a file can be written back in its encoding");
    TextFileStyle again;
    const auto reread = DecodeDocumentText(*written, asked, again, problem);
    fuzzing::Check(reread.has_value() && *reread == *text, "written back, the file reads as the same text");
    fuzzing::Check(again.encoding == style.encoding && again.byteOrderMark == style.byteOrderMark &&
                       (again.crlf == style.crlf || text->find(u'\r') == std::u16string::npos),
                   "written back, the file keeps its encoding, mark and line ends");
    fuzzing::Check(again.finalLineEnd == style.finalLineEnd, "written back, the last line ends as it did");
  }
  return 0;
}
