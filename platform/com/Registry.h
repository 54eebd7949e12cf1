// platform/com/Registry.h - the file-backed registry of COM classes.
//
// The classes root of Windows (HKEY_CLASSES_ROOT, a merged view of
// HKEY_LOCAL_MACHINE\Software\Classes and HKEY_CURRENT_USER\Software\Classes)
// is kept as keys and values in one UTF-8 text file:
//
//   [HKEY_CURRENT_USER\Software\Classes\VNDLL.Varnoke]
//   @="Varnoke Class"
//   "ThreadingModel"="Apartment"
//
// `@` is a key's default value; in quoted texts `\\`, `\"`, `\r` and `\n`
// stand for a backslash, a quotation mark, CR and LF. Key and value names
// compare without regard to ASCII case. The file's path is the environment
// variable VARNOKE_REGISTRY, else $XDG_CONFIG_HOME/varnoke/registry.txt, else
// $HOME/.config/varnoke/registry.txt. A Registry object is not thread-safe.
// Writers of the file take the lock of its folder (platform/os/FolderLock.h),
// as the settings store does for its file: a registration that reads, changes
// and writes the file (Update) keeps another registration running at the same
// time from writing in between, so neither loses the other's keys. As for the
// settings file, the path is walked once per read or update, under the
// writer's link rule (platform/os/HeldFile.h), and the lock, the read and the
// write go by the folder it leads to: a link that the writer refuses (another
// user's link in a shared folder) is not read through either.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HeldFile;

inline constexpr std::u16string_view kMachineClasses = u"HKEY_LOCAL_MACHINE\\Software\\Classes";
inline constexpr std::u16string_view kUserClasses = u"HKEY_CURRENT_USER\\Software\\Classes";

/// The registry file's path as described above (UTF-8, POSIX form).
[[nodiscard]] std::string RegistryFilePath();

class Registry {
 public:
  /// Reads `path`. A missing file (or folder) is an empty registry. Returns
  /// nullopt and sets `error` when the file exists but cannot be read, its
  /// path leads through a link that is not followed, or it has a line that
  /// is neither blank, a comment (`;`), a key nor a value.
  [[nodiscard]] static std::optional<Registry> Load(const std::string& path, std::string& error);

  /// Writes the whole registry to `path` through a temporary file in the same
  /// folder renamed over it, creating the folder when needed, under the
  /// folder's lock (waiting up to five seconds for another writer); the old
  /// file stays intact on failure. Returns false and sets `error` on failure.
  [[nodiscard]] bool Save(const std::string& path, std::string& error) const;

  /// Load, `edit`, then write `path`, all under the folder's lock, so that no
  /// other writer changes the file in between. False with `error` when the
  /// file cannot be read or written or the lock stayed busy (nothing written).
  [[nodiscard]] static bool Update(const std::string& path, const std::function<void(Registry&)>& edit,
                                   std::string& error);

  /// Creates the key (and its value) when absent; `name` empty is the default value.
  void SetValue(std::u16string_view key, std::u16string_view name, std::u16string_view value);
  void CreateKey(std::u16string_view key);
  [[nodiscard]] std::optional<std::u16string> GetValue(std::u16string_view key,
                                                       std::u16string_view name) const;
  [[nodiscard]] bool KeyExists(std::u16string_view key) const;
  /// Deletes the key, its values and every key below it. No effect when absent.
  void DeleteTree(std::u16string_view key);

  /// HKEY_CLASSES_ROOT lookup of `subKey` (such as "CLSID\{...}\InprocServer32"):
  /// the user's classes first, then the machine's.
  [[nodiscard]] std::optional<std::u16string> GetClassesValue(std::u16string_view subKey,
                                                              std::u16string_view name) const;

 private:
  // Creates the folder of `path`, takes its lock and runs `write` under it;
  // false with `error` when the folder cannot be made or the lock stayed busy.
  static bool UnderLock(const std::string& path, std::string& error, const std::function<bool(HeldFile&)>& write);
  static std::optional<Registry> Read(const HeldFile& file, const std::string& path, std::string& error);
  bool Write(const HeldFile& file, const std::string& path, std::string& error) const;

  struct Key {
    std::u16string path;  // as first written
    std::vector<std::pair<std::u16string, std::u16string>> values;
  };
  std::map<std::u16string, Key> keys_;  // by folded path
};

}  // namespace platform
