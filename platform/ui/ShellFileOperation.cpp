/*
 * Moves or copies a list of files on the host file system and reports in shell-style codes.
 * SHFileOperationW checks the request and splits the source list, then OneFile works out each
 * target and refuses bad ones before touching anything. MoveWhole tries a rename and falls back on
 * CopyWhole, which a copy request uses directly.
 */
#include "platform/ui/ShellFileOperation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileBlockReader.h"
#include "platform/os/FileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kSourceMissing = 2;
constexpr int kFolderMissing = 3;
constexpr int kBadRequest = 0x7C;
constexpr int kOtherFailure = 0x402;
constexpr int kCancelled = 0x4C7;

// Splits at each NUL and stops at an empty name: "a\0b\0\0" gives "a" and "b". The views point
// into the caller's list, so it must outlive them.
std::vector<std::u16string_view> NameList(const char16_t* list) {
  std::vector<std::u16string_view> names;
  for (const char16_t* p = list; p != nullptr && *p != u'\0';) {
    std::u16string_view name(p);
    names.push_back(name);
    p += name.size() + 1;
  }
  return names;
}

/// Copies `from` whole over `to` through the atomic writer: a temporary file
/// of its own name beside `to` (no link planted beside it redirects the
/// copy), renamed over it once complete. A new file gets the source's
/// permissions as far as the umask allows, as `cp` gives them (no set-ID
/// bit), an existing one keeps its own.
bool CopyWhole(const fs::path& from, const fs::path& to) {
  platform::FileBlockReader in;
  if (in.OpenHostPath(from.string()) != platform::ReadStatus::Ok) return false;
  struct stat source {};
  const unsigned mode = ::stat(from.c_str(), &source) == 0 ? source.st_mode & 0777 : 0666;
  platform::AtomicFileWriter out;
  if (!out.OpenHostPath(to.string(), mode)) return false;
  std::vector<char> block(64 * 1024);
  for (std::ptrdiff_t n; (n = in.Read(block.data(), block.size())) != 0;) {
    // A negative count is a read error; it and a failed write both return before Commit.
    if (n < 0 || !out.Write(std::string_view(block.data(), static_cast<std::size_t>(n)))) return false;
  }
  return out.Commit();
}

bool MoveWhole(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Only a rename across file systems is retried as a copy; other errors fail at once.
  if (ec != std::errc::cross_device_link) return false;
  if (!CopyWhole(from, to)) return false;
  // The source goes only after the copy is committed. If the removal fails, the move reports
  // failure and both files exist.
  fs::remove(from, ec);
  return !ec;
}

int OneFile(UINT func, std::u16string_view source, std::u16string_view destination, bool confirmed,
            bool& aborted) {
  std::error_code ec;
  const fs::path from = platform::HostPath(source);
  if (from.empty() || !fs::is_regular_file(from, ec)) return kSourceMissing;
  fs::path to = platform::HostPath(destination);
  if (to.empty()) return kBadRequest;
  // The file name is added before the parent check, so for an existing folder that check tests the
  // folder itself.
  if (fs::is_directory(to, ec)) to /= from.filename();
  if (!fs::is_directory(to.parent_path(), ec)) return kFolderMissing;
  // Refuses a file as its own target, even under another path. A target that does not exist yet
  // gives false and passes.
  if (fs::equivalent(from, to, ec)) return kOtherFailure;
  if (fs::exists(to, ec)) {
    if (fs::is_directory(to, ec)) return kOtherFailure;
    if (!confirmed) {
      aborted = true;
      return kCancelled;
    }
  }
  const bool done = func == FO_MOVE ? MoveWhole(from, to) : CopyWhole(from, to);
  return done ? kOk : kOtherFailure;
}

}  // namespace

int SHFileOperationW(SHFILEOPSTRUCTW* op) {
  if (op == nullptr || (op->wFunc != FO_MOVE && op->wFunc != FO_COPY)) return kBadRequest;
  const std::vector<std::u16string_view> sources = NameList(op->pFrom);
  if (sources.empty() || op->pTo == nullptr || *op->pTo == u'\0') return kBadRequest;
  const std::u16string_view destination(op->pTo);
  const bool confirmed = (op->fFlags & FOF_NOCONFIRMATION) != 0;
  bool aborted = false;
  int result = kOk;
  for (std::u16string_view source : sources) {
    const int r = OneFile(op->wFunc, source, destination, confirmed, aborted);
    // Keeps the first failure: results 0, 2, 0x402 return 2. The abort flag is gathered
    // separately, so it can be TRUE beside code 2.
    if (result == kOk) result = r;
  }
  op->fAnyOperationsAborted = aborted ? TRUE : FALSE;
  return result;
}
