/*
 * Keeps registry keys in a map and stores them as a text file. Lookups and edits touch only the
 * map; changes reach the disk through Save or Update. Both go through UnderLock, which walks the
 * path, takes the folder's lock, looks the file up again and hands the held file to the writing
 * step. Update also reads inside that lock, so its edit applies to the current content, while Save
 * replaces the file's content with this object's keys.
 */
#include "platform/com/Registry.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/FolderLock.h"
#include "platform/os/HeldFile.h"
#include "platform/os/HomeFolder.h"
#include "platform/os/ReplacedFile.h"
#include "platform/os/Utf8.h"
#include "platform/os/WriteFailureWords.h"

namespace platform {
namespace {

// Gives the form in which key and value names are compared. Only ASCII letters change case:
// `Software\Classes\` becomes `SOFTWARE\CLASSES`.
std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  // A trailing backslash names the same key.
  while (!out.empty() && out.back() == u'\\') out.pop_back();
  return out;
}

// CR and LF are escaped because the reader takes the file line by line, and a raw break would
// split a value. Going byte by byte is enough: in UTF-8 no byte of a multi-byte character equals
// one of these ASCII characters.
std::string Quote(std::u16string_view text) {
  std::string out = "\"";
  for (char c : Utf16ToUtf8(text)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted text starting at `pos`; advances `pos` past it.
bool Unquote(const std::string& line, std::size_t& pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  out.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      // Leaves `pos` just after the closing quote, where Read expects `=` after a name and the end
      // of the line after a value.
      ++pos;
      return true;
    }
    if (c == '\\') {
      // A backslash at the very end escapes nothing, so the text counts as malformed.
      if (++pos >= line.size()) return false;
      switch (line[pos]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        default: return false;
      }
    } else {
      out += c;
    }
  }
  return false;
}

// Walked as the writer walks (no folder made through another user's link
// in a shared folder); the folders made are the user's alone.
bool MakeFolders(const std::string& folder) {
  // The folder is empty for a file directly under the root, such as `/registry.txt`, and then
  // there is nothing to make.
  return folder.empty() || OpenFolderPath(folder, 0700).error == 0;
}

// Why a walk of the registry file's path found no file to read or replace.
std::string WalkFailure(const ReplacedFile& walked) {
  if (walked.refused != RefusedLink::None) return RefusedLinkWords(walked.refused);
  return std::strerror(walked.error);
}

}  // namespace

// A variable set to an empty text counts as unset. With no home folder the result is relative to
// the current directory: `./.config/varnoke/registry.txt`.
std::string RegistryFilePath() {
  if (const char* p = std::getenv("VARNOKE_REGISTRY"); p != nullptr && *p != '\0') return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x != nullptr && *x != '\0')
    return std::string(x) + "/varnoke/registry.txt";
  const std::string home = HomeFolder();
  return (home.empty() ? std::string(".") : home) + "/.config/varnoke/registry.txt";
}

std::optional<Registry> Registry::Load(const std::string& path, std::string& error) {
  return Read(HeldFile::Walk(path), path, error);
}

std::optional<Registry> Registry::Read(const HeldFile& held, const std::string& path, std::string& error) {
  Registry reg;
  // ENOENT is let through here so that a missing file can end as an empty registry below instead
  // of an error.
  if (!held.IsHeld() && held.Target().error != ENOENT) {
    error = "cannot read the registry file " + path + ": " + WalkFailure(held.Target());
    return std::nullopt;
  }
  const FileBytes file = held.Read();
  if (file.status == ReadStatus::NotFound) return reg;
  if (file.status != ReadStatus::Ok) {
    error = "cannot read the registry file " + path;
    return std::nullopt;
  }
  std::istringstream in(file.bytes);
  std::string line;
  std::u16string current;  // folded key of the section being read
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline strips only the LF, so this lets files with CRLF line ends be read too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    auto bad = [&] {
      error = path + ":" + std::to_string(number) + ": not a registry line: " + line;
      return std::nullopt;
    };
    if (line[0] == '[') {
      // The size test refuses `[]`, which names no key.
      if (line.back() != ']' || line.size() < 3) return bad();
      const std::u16string key = Utf8ToUtf16(line.substr(1, line.size() - 2));
      reg.CreateKey(key);
      current = key;
      continue;
    }
    // A value line ahead of the first section has no key to belong to.
    if (current.empty()) return bad();
    std::size_t pos = 0;
    std::string name, value;
    // After `@` the name stays empty, which is how the map marks a key's default value.
    if (line[0] == '@') pos = 1;
    else if (!Unquote(line, pos, name)) return bad();
    if (pos >= line.size() || line[pos] != '=') return bad();
    ++pos;
    // Anything after the closing quote spoils the line, even a trailing space, and one bad line
    // fails the whole read.
    if (!Unquote(line, pos, value) || pos != line.size()) return bad();
    reg.SetValue(current, Utf8ToUtf16(name), Utf8ToUtf16(value));
  }
  return reg;
}

bool Registry::Save(const std::string& path, std::string& error) const {
  return UnderLock(path, error, [&](HeldFile& file) { return Write(file, path, error); });
}

bool Registry::Update(const std::string& path, const std::function<void(Registry&)>& edit, std::string& error) {
  return UnderLock(path, error, [&](HeldFile& file) {
    auto reg = Read(file, path, error);
    // An unreadable or malformed file ends the update before `edit` runs, so it is not
    // overwritten.
    if (!reg) return false;
    edit(*reg);
    return reg->Write(file, path, error);
  });
}

bool Registry::UnderLock(const std::string& path, std::string& error, const std::function<bool(HeldFile&)>& write) {
  HeldFile file = HeldFile::Walk(path);
  // The folder is made only when the walk found it missing (a first
  // registration), and the path walked again once.
  if (const auto slash = path.find_last_of('/');
      !file.IsHeld() && file.Target().error == ENOENT && slash != std::string::npos) {
    if (!MakeFolders(path.substr(0, slash))) {
      error = "cannot create the folder of " + path;
      return false;
    }
    file = HeldFile::Walk(path);
  }
  if (!file.IsHeld()) {
    error = "cannot write the registry file " + path + ": " + WalkFailure(file.Target());
    return false;
  }
  // This object lives until the method returns, so it outlasts the call to `write`.
  const FolderLock lock(file.Target());
  if (lock.Status() == FolderLock::State::Busy) {
    error = "another program kept the registry file " + path + " locked";
    return false;
  }
  if (lock.Status() == FolderLock::State::Refused) {
    error = "cannot take the lock of the registry file " + path + ": the name of its lock file " + kFolderLockName +
            " is taken by " + LockRefusalWords(lock.Refusal()) + ", which does not count as a lock";
    return false;
  }
  // Another writer may have replaced the file since the walk.
  if (const int lookup = file.LookUpAgain(); lookup != 0) {
    error = "cannot write the registry file " + path + ": " + std::strerror(lookup);
    return false;
  }
  return write(file);
}

// Sections come out sorted by folded path, values in the order they were added. Comments and blank
// lines of a file read earlier are not kept, since Read drops them.
bool Registry::Write(const HeldFile& held, const std::string& path, std::string& error) const {
  std::ostringstream out;
  out << "; Varnoke class registry (HKEY_CLASSES_ROOT and the user's classes)\n";
  for (const auto& [folded, key] : keys_) {
    out << "\n[" << Utf16ToUtf8(key.path) << "]\n";
    for (const auto& [name, value] : key.values)
      out << (name.empty() ? std::string("@") : Quote(name)) << "=" << Quote(value) << "\n";
  }
  AtomicFileWriter file;
  if (!held.Replace(out.str(), file)) {
    error = "cannot write the registry file " + path + ": " + WhyNotWritten(file, path);
    return false;
  }
  return true;
}

void Registry::CreateKey(std::u16string_view key) {
  // Parents exist implicitly; only the named key is recorded.
  auto folded = Fold(key);
  // An existing key keeps its values and the spelling it was first given.
  if (keys_.find(folded) == keys_.end()) {
    std::u16string shown(key);
    while (!shown.empty() && shown.back() == u'\\') shown.pop_back();
    keys_.emplace(std::move(folded), Key{std::move(shown), {}});
  }
}

void Registry::SetValue(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  CreateKey(key);
  // CreateKey has just ensured the entry, so at() finds it.
  Key& k = keys_.at(Fold(key));
  const auto fname = Fold(name);
  // Values are searched in turn under their folded names. A match is overwritten in place, keeping
  // its first spelling and position, so a name is not stored twice.
  for (auto& [n, v] : k.values) {
    if (Fold(n) == fname) {
      v = value;
      return;
    }
  }
  k.values.emplace_back(name, value);
}

// nullopt covers both a missing key and a missing value; an empty string means the value exists
// and is empty.
std::optional<std::u16string> Registry::GetValue(std::u16string_view key, std::u16string_view name) const {
  const auto it = keys_.find(Fold(key));
  if (it == keys_.end()) return std::nullopt;
  const auto fname = Fold(name);
  for (const auto& [n, v] : it->second.values)
    if (Fold(n) == fname) return v;
  return std::nullopt;
}

bool Registry::KeyExists(std::u16string_view key) const { return keys_.count(Fold(key)) != 0; }

void Registry::DeleteTree(std::u16string_view key) {
  const auto folded = Fold(key);
  // The added backslash keeps siblings apart: deleting `A\B` also removes `A\B\C` but leaves
  // `A\BC`.
  const auto prefix = folded + u"\\";
  for (auto it = keys_.begin(); it != keys_.end();) {
    if (it->first == folded || it->first.compare(0, prefix.size(), prefix) == 0) it = keys_.erase(it);
    else ++it;
  }
}

std::optional<std::u16string> Registry::GetClassesValue(std::u16string_view subKey,
                                                        std::u16string_view name) const {
  // The fallback works per value, not per key: when the user's key exists but lacks `name`, the
  // machine's value is still found.
  for (auto root : {kUserClasses, kMachineClasses}) {
    std::u16string key(root);
    key += u'\\';
    key += subKey;
    if (auto v = GetValue(key, name)) return v;
  }
  return std::nullopt;
}

}  // namespace platform
