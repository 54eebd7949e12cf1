// fuzz/SandboxFileFuzz.cpp - the sandbox file that describes an installer's machine.
//
// Field 0 is the whole file, as raw bytes (the parser reads UTF-8 bytes, so a
// file need not be valid UTF-8). A file that parses has a program path; one
// that does not has a message naming what is wrong; the answers and processes
// never outnumber the file's lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "host/sandbox/SandboxFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto box = ParseSandbox(text, "/base", error);
  if (!box) {
    fuzzing::Check(!error.empty(), "a refused file says why");
    return 0;
  }
  fuzzing::Check(error.empty(), "an accepted file has no error");
  fuzzing::Check(box->program.find(u'\\') != std::u16string::npos, "the program is a Windows path");
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  fuzzing::Check(box->answers.size() + box->processes.size() <= lines, "one setting a line");
  return 0;
}
