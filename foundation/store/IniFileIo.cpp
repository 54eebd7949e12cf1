// foundation/store/IniFileIo.cpp - a settings file read whole, and stores' changes written onto its current content.
#include "foundation/store/IniFileIo.h"

#include <algorithm>
#include <memory>

#include "foundation/store/TextFile.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/StringOps.h"
#include "platform/os/FileSystem.h"
#include "platform/os/FolderLock.h"

namespace {

// The settings of the file whose whole content `file` has just been read.
// A file with the byte-order mark is parsed from those bytes (and the parse
// of the same bytes reused); any other is read the way that converts it.
SharedIniSections ParseFile(std::u16string_view path, const platform::FileBytes& file) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // A file that could not be read (a FIFO, no rights, larger than the bound)
  // is not read again, nor converted: the defaults answer.
  if (file.status != platform::ReadStatus::Ok) return std::make_shared<const std::vector<IniSection>>();
  if (file.bytes.starts_with(kBom)) return ParseIniBytes(path, file.bytes);
  return std::make_shared<const std::vector<IniSection>>(ParseIniLines(ReadTextFileLines(path)));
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

}  // namespace

std::string_view IniWriteFailureReason(IniWriteFailure failure) {
  switch (failure) {
    case IniWriteFailure::LockBusy:
      return "another program kept the settings file's lock longer than the wait";
    case IniWriteFailure::LockRefused:
      return "the lock file beside it cannot be taken (it is no regular file, cannot be opened, or belongs to "
             "a user who could not replace the settings file), and settings are never written unlocked";
    case IniWriteFailure::LinkRefused:
      return "its path leads through a link that is not followed (another user's link in a shared folder, a "
             "link of /proc, or a link on a file system mounted nosymfollow)";
    case IniWriteFailure::TooLarge:
      return "the settings file would have grown past 64 MB, and no later run could read it";
    case IniWriteFailure::None:
    case IniWriteFailure::Other:
      break;
  }
  return {};
}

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
  // Creating the file, or converting one without byte-order mark in place,
  // writes it: under the lock of its writers, so that no save of another
  // process in between is overwritten.
  const platform::FolderLock lock(path);
  const platform::FileBytes file = platform::ReadFileBytes(path, kMaxSettingsFileBytes);
  if (tooLarge) *tooLarge = file.tooLarge;
  if (file.status == platform::ReadStatus::NotFound) {
    WriteTextFileUtf8(path, u"");
    return std::make_shared<const std::vector<IniSection>>();
  }
  return ParseFile(path, file);
}

IniWriteResult WriteIniChanges(std::u16string_view path, const std::vector<IniChange>& changes) {
  IniWriteResult result;
  // The lock keeps other processes from writing between the read and the rename.
  const platform::FolderLock lock(path);
  if (lock.Status() == platform::FolderLock::State::Busy) {
    result.failure = IniWriteFailure::LockBusy;
    return result;
  }
  result.failure = IniWriteFailure::Other;
  // A file too large to read is Failed too: it is never overwritten.
  const platform::FileBytes now = platform::ReadFileBytes(path, kMaxSettingsFileBytes);
  if (now.status == platform::ReadStatus::Failed) return result;
  if (now.status == platform::ReadStatus::Ok) result.merged = *ParseFile(path, now);
  ApplyIniChanges(result.merged, changes);
  const std::string bytes = Utf8TextFileBytes(Serialise(result.merged));
  // A file that no run could read again would lose every setting in it.
  if (bytes.size() > kMaxSettingsFileBytes) {
    result.failure = IniWriteFailure::TooLarge;
    return result;
  }
  if (!platform::WriteFileAtomic(path, bytes)) return result;
  // The next read of these bytes (the next call's first store) finds their
  // settings parsed already.
  result.written = KeepIniParse(path, bytes, AsWritten(result.merged));
  result.ok = true;
  result.failure = IniWriteFailure::None;
  return result;
}
