// foundation/store/IniFileIo.cpp - a settings file read whole, and stores' changes written onto its current content.
#include "foundation/store/IniFileIo.h"

#include <algorithm>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/store/TextFile.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/StringOps.h"
#include "platform/os/FileSystem.h"
#include "platform/os/FolderLock.h"
#include "platform/os/WriteFailureWords.h"

namespace {

// The settings of the file whose whole content `file` has just been read.
// A file with the byte-order mark is parsed from those bytes (and the parse
// of the same bytes reused); any other is decoded as ReadTextFileLines
// decodes it, and `converted` gets the bytes that convert it, if any.
SharedIniSections ParseFile(std::u16string_view path, const platform::FileBytes& file, std::string& converted) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  converted.clear();
  // A file that could not be read (a FIFO, no rights, larger than the bound)
  // is not read again, nor converted: the defaults answer.
  if (file.status != platform::ReadStatus::Ok) return std::make_shared<const std::vector<IniSection>>();
  if (file.bytes.starts_with(kBom)) return ParseIniBytes(path, file.bytes);
  return std::make_shared<const std::vector<IniSection>>(
      ParseIniLines(DecodeTextLinesForConversion(file.bytes, converted)));
}

std::u16string Serialise(const std::vector<IniSection>& sections) {
  BstrList lines;
  for (const auto& s : sections) {
    const std::u16string section = Lowered(s.Name);
    for (const auto& [key, value] : s.Entries) {
      lines.Add(section + u"\\" + Lowered(key) + u"=" + value);
    }
  }
  return lines.Join(u"\r\n");
}

// The settings as the file holding them reads back: a section without keys
// writes no line.
SharedIniSections AsWritten(const std::vector<IniSection>& sections) {
  auto kept = std::make_shared<std::vector<IniSection>>();
  kept->reserve(sections.size());
  std::copy_if(sections.begin(), sections.end(), std::back_inserter(*kept),
               [](const IniSection& s) { return !s.Entries.empty(); });
  return kept;
}

IniWriteResult Failure(IniWriteFailure failure, std::string reason) {
  IniWriteResult result;
  result.failure = failure;
  result.reason = std::move(reason);
  return result;
}

// A write refused for the rights of this process, or for a folder gone:
// the state the call began in, as a rule.
IniWriteResult NoRights(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Failure(IniWriteFailure::NoRights, "its folder is missing");
    case EROFS:
      return Failure(IniWriteFailure::NoRights, "it lies on a file system mounted read-only");
    case EPERM:
      return Failure(IniWriteFailure::NoRights,
                     "it is another user's file in a sticky folder, which only its owner and the folder's owner "
                     "may replace");
    default:
      return Failure(IniWriteFailure::NoRights, "this user may not write it or its folder (" +
                                                    std::string(std::strerror(error)) + ")");
  }
}

// What stands at the file's name is no regular file (`error` as a walk,
// a look-up or a writer gives it).
IniWriteResult NotAFile(int error) {
  switch (error) {
    case EISDIR:
      return Failure(IniWriteFailure::NotAFile, "a folder stands at its name");
    case ELOOP:
      return Failure(IniWriteFailure::NotAFile, "a link stands at its name, and it is not followed");
    default:
      return Failure(IniWriteFailure::NotAFile,
                     "what stands at its name is no regular file (a FIFO, a device or a socket)");
  }
}

IniWriteResult NotWritten(int error) {
  return Failure(IniWriteFailure::NotWritten,
                 "it could not be written (" + std::string(std::strerror(error != 0 ? error : EIO)) + ")");
}

// Why a file of a held folder could not be replaced, from what stopped it
// (a walk, the rights check, a look-up or the writer): `planted` for
// another user's file in a shared sticky folder.
IniWriteResult ByError(int error, bool planted) {
  if (planted) {
    return Failure(IniWriteFailure::FileRefused,
                   "the settings file is another user's file in a shared sticky folder, and it is not replaced");
  }
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
      return NoRights(error);
    case EISDIR:
    case ELOOP:
    case EINVAL:
    case ENXIO:
      return NotAFile(error);
    default:
      return NotWritten(error);
  }
}

}  // namespace

bool StoreKeepsFile(std::u16string_view path) {
  const auto sep = path.find_last_of(u"\\/");
  if (sep == std::u16string_view::npos) return false;
  return path.substr(0, sep).find_first_not_of(u"\\/") != std::u16string_view::npos;
}

std::int64_t FindIniSection(const std::vector<IniSection>& sections, std::u16string_view lowered) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (sections[i].Name == lowered) return static_cast<std::int64_t>(i);
  }
  return -1;
}

void SetIniValue(std::vector<IniSection>& sections, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) {
  const std::u16string name = Lowered(section);
  const auto i = FindIniSection(sections, name);
  if (i < 0) {
    IniSection s;
    s.Name = name;
    s.SetValue(key, value);
    sections.push_back(std::move(s));
  } else {
    sections[static_cast<std::size_t>(i)].SetValue(key, value);
  }
}

void ApplyIniChanges(std::vector<IniSection>& sections, const std::vector<IniChange>& changes) {
  for (const auto& c : changes) {
    if (c.update) {
      c.update(sections);
    } else if (!c.erase) {
      SetIniValue(sections, c.section, c.key, c.value);
    } else if (const auto i = FindIniSection(sections, c.section); i >= 0) {
      sections[static_cast<std::size_t>(i)].RemoveKey(c.key);
    }
  }
}

SharedIniSections ReadIniFile(std::u16string_view path, bool* tooLarge) {
  platform::HeldFile file = platform::HeldFile::WalkWindowsPath(path);
  return ReadIniFile(file, path, tooLarge);
}

SharedIniSections ReadIniFile(platform::HeldFile& file, std::u16string_view path, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  // A path that the writer would not take (a link another user planted) is
  // not read either: its file is not the one the settings are kept in.
  if (!file.IsHeld()) return std::make_shared<const std::vector<IniSection>>();
  // Creating the file, or converting one without byte-order mark in place,
  // writes it: only under the lock of its writers, so that no save of
  // another process in between is overwritten.
  const platform::FolderLock lock(file.Target());
  const bool mayWrite = lock.MayWrite() && file.LookUpAgain() == 0;
  const platform::FileBytes now = file.Read(kMaxSettingsFileBytes);
  if (tooLarge) *tooLarge = now.tooLarge;
  platform::AtomicFileWriter writer;
  if (now.status == platform::ReadStatus::NotFound) {
    if (mayWrite) file.Replace(Utf8TextFileBytes(u""), writer);
    return std::make_shared<const std::vector<IniSection>>();
  }
  std::string converted;
  SharedIniSections settings = ParseFile(path, now, converted);
  if (mayWrite && !converted.empty()) file.Replace(converted, writer);
  return settings;
}

IniWriteResult WriteIniChanges(std::u16string_view path, const std::vector<IniChange>& changes) {
  platform::HeldFile file = platform::HeldFile::WalkWindowsPath(path);
  return WriteIniChanges(file, path, changes);
}

IniWriteResult WriteIniChanges(platform::HeldFile& file, std::u16string_view path,
                               const std::vector<IniChange>& changes) {
  if (!file.IsHeld()) {
    const platform::ReplacedFile& walked = file.Target();
    if (walked.refused != platform::RefusedLink::None)
      return Failure(IniWriteFailure::LinkRefused, platform::RefusedLinkWords(walked.refused));
    return ByError(walked.error, false);
  }
  // The lock keeps other processes from writing between the read and the rename.
  const platform::FolderLock lock(file.Target());
  switch (lock.Status()) {
    case platform::FolderLock::State::Busy:
      return Failure(IniWriteFailure::LockBusy, "another program kept the settings file's lock longer than the wait");
    case platform::FolderLock::State::Refused:
      return Failure(IniWriteFailure::LockRefused,
                     std::string("the name of the lock file beside it (") + platform::kFolderLockName +
                         ") is taken by " + platform::LockRefusalWords(lock.Refusal()) +
                         ", which does not count as a lock, and settings are never written unlocked");
    case platform::FolderLock::State::Unavailable:
      return ByError(lock.Denied(), lock.DeniedAsPlanted());
    case platform::FolderLock::State::Held:
    case platform::FolderLock::State::NoLocks:
      break;
  }
  // Another writer may have replaced the file since the walk.
  if (const int lookup = file.LookUpAgain(); lookup != 0) return ByError(lookup, false);
  if (file.Target().Exists() && !S_ISREG(file.Target().status.st_mode)) return NotAFile(EINVAL);
  // A file too large to read is Failed too: it is never overwritten.
  const platform::FileBytes now = file.Read(kMaxSettingsFileBytes);
  if (now.status == platform::ReadStatus::Failed) {
    if (now.tooLarge) return Failure(IniWriteFailure::Unread, "it is too large to be read");
    return Failure(IniWriteFailure::NotWritten, "it could not be read again before the write");
  }
  IniWriteResult result;
  // A file without the mark is converted by this write itself.
  std::string converted;
  if (now.status == platform::ReadStatus::Ok) result.merged = *ParseFile(path, now, converted);
  ApplyIniChanges(result.merged, changes);
  const std::string bytes = Utf8TextFileBytes(Serialise(result.merged));
  // A file that no run could read again would lose every setting in it.
  if (bytes.size() > kMaxSettingsFileBytes)
    return Failure(IniWriteFailure::TooLarge, "the settings file would have grown past 64 MB, and no later run could read it");
  platform::AtomicFileWriter writer;
  if (!file.Replace(bytes, writer))
    return ByError(writer.Error(), writer.Refusal() == platform::WriteRefusal::PlantedFile);
  // The next read of these bytes (the next call's first store) finds their
  // settings parsed already.
  result.written = KeepIniParse(path, bytes, AsWritten(result.merged));
  result.ok = true;
  result.failure = IniWriteFailure::None;
  return result;
}
