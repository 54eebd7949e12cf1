// fuzz/ReplacedFileFuzz.cpp - the writer's walk of a path against the kernel's.
//
// The input is a small tree and a path, one a line: "d NAME" a folder,
// "f NAME" a file, "l NAME TEXT" a link, and the last line the path to write.
// The tree is made in a scratch folder of its own, which is not sticky (the
// fuzzer's user owns it, every file and every link, so the protection of
// shared folders, for links and for files alike, never applies), and the
// writer must answer what the kernel answers when a program opens the path
// to write it, creating it where missing: the same error, or a write where
// the kernel writes. Names keep to a few letters, "." and "/" so that they
// meet; link texts never climb with ".." nor start at "/", and the path
// climbs at most as deep as the scratch folder lies, so nothing is made
// outside it.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "tests/support/WriteAnswers.h"

namespace {

constexpr int kScratchDepth = 8;  // how many ".." the path may climb

bool Allowed(std::string_view text, bool allowClimb) {
  if (text.empty() || text.size() > 96) return false;
  for (const char c : text) {
    if (c != 'a' && c != 'b' && c != 'c' && c != '.' && c != '/') return false;
  }
  return allowClimb || (text.front() != '/' && text.find("..") == std::string_view::npos);
}

int Climbs(std::string_view path) {
  int n = 0;
  for (std::size_t at = path.find(".."); at != std::string_view::npos; at = path.find("..", at + 1)) ++n;
  return n;
}

struct Scratch {
  std::string base, root;
  Scratch() {
    std::string name = (std::filesystem::temp_directory_path() / "vn-walk-fuzz-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    base = name;
    root = base;
    for (int i = 0; i < kScratchDepth; ++i) root += "/n";
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 2048) return 0;
  std::vector<std::string_view> lines;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at <= input.size();) {
    std::size_t end = input.find('\n', at);
    if (end == std::string_view::npos) end = input.size();
    lines.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  const std::string_view path = lines.back();
  if (!Allowed(path, true) || Climbs(path) > kScratchDepth || lines.size() > 24) return 0;
  const Scratch scratch;
  std::filesystem::create_directories(scratch.root);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() < 3 || line[1] != ' ') continue;
    const std::string_view rest = line.substr(2);
    const std::size_t space = rest.find(' ');
    const std::string_view name = rest.substr(0, space);
    if (!Allowed(name, false)) continue;
    const std::string at = scratch.root + "/" + std::string(name);
    switch (line[0]) {
      case 'd': (void)::mkdir(at.c_str(), 0755); break;
      case 'f': {
        const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) ::close(fd);
        break;
      }
      case 'l':
        if (space != std::string_view::npos && Allowed(rest.substr(space + 1), false))
          (void)::symlink(std::string(rest.substr(space + 1)).c_str(), at.c_str());
        break;
      default: break;
    }
  }
  const std::string written = scratch.root + "/" + std::string(path);
  const int writer = WriterAnswer(written);
  const int kernel = KernelAnswer(written);
  fuzzing::Check(writer == kernel, "the writer answers a path as the kernel does");
  return 0;
}
