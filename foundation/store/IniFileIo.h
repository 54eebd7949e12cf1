// foundation/store/IniFileIo.h - a settings file read whole, and stores' changes written onto its current content.
//
// The two file operations of the settings store, shared by a store of its
// own (CIniFile) and by the stores of one call (IniFileSession): reading the
// settings of the file (creating or converting it), and writing a list of
// changes onto what the file holds at that moment, so that the writes of
// other stores and processes since it was read survive. Both run under the
// advisory lock of the file's folder (platform/os/FolderLock.h). Internal to
// foundation/store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/store/IniParse.h"
#include "foundation/store/IniSection.h"
#include "platform/os/HeldFile.h"

/// One change of a store, as SetString or DeleteKey made it, or an update
/// (CIniFile::Update) that computes its values from the settings it is
/// applied to.
struct IniChange {
  std::u16string section;  // lower case
  std::u16string key;      // lower case
  std::u16string value;
  bool erase = false;
  /// When set, the change is this and the fields above are unused: run on
  /// the settings that the change is applied to, in place.
  std::function<void(std::vector<IniSection>&)> update;
};

/// False for a path that names a file with no folder in front of it (as
/// DotFolder + "\vnkt_reg.ini" does with an empty DotFolder), which would
/// land at the root of a drive: a store keeps no file there.
[[nodiscard]] bool StoreKeepsFile(std::u16string_view path);

/// Sets the key (creating the section at the end) or removes it (a missing
/// section stays missing). `section` is lowered here; the key by IniSection.
void SetIniValue(std::vector<IniSection>& sections, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value);

/// Index of the section named `lowered`; -1 when none.
[[nodiscard]] std::int64_t FindIniSection(const std::vector<IniSection>& sections, std::u16string_view lowered);

/// Applies the changes in order.
void ApplyIniChanges(std::vector<IniSection>& sections, const std::vector<IniChange>& changes);

/// The largest settings file read (bytes), as documents are bounded: far
/// beyond any settings file the system writes (its longest lists together
/// come to a few megabytes). A larger file is a file that
/// cannot be read: the defaults answer, and it is never written over.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 64u << 20;

/// The settings of the file at `path` (a path with a folder): its path walked
/// once (platform/os/HeldFile.h), then read in the folder held, under the
/// lock. A missing file is created holding only the byte-order mark (no
/// settings), a file without the mark is converted in place, both only while
/// the lock is held (not while another writer keeps it, nor by a process
/// that may not write the file). A file that cannot be read (not a regular
/// file, no rights, larger than kMaxSettingsFileBytes: then `tooLarge`, when
/// given, is set) gives no settings and is left as it is; so does a path
/// through a link that the writer refuses, which is never read through.
[[nodiscard]] SharedIniSections ReadIniFile(std::u16string_view path, bool* tooLarge = nullptr);
/// As above, through `file`, the walk of `path` that the caller holds
/// across several reads and writes (a call's session).
[[nodiscard]] SharedIniSections ReadIniFile(platform::HeldFile& file, std::u16string_view path,
                                            bool* tooLarge = nullptr);

/// Why a write of changes was not made. The changes are lost; a call tells
/// the user of each, even of changes that the user did not confirm in a
/// dialog (the counts of a call), but of a standing NoRights and of the
/// Unread that its own read met (which the reader tells once).
enum class IniWriteFailure {
  None,
  LockBusy,     ///< another writer kept the lock longer than the wait
  LockRefused,  ///< the folder's lock file cannot be taken, and no wait would change that
  LinkRefused,  ///< the path leads through a link that is not followed
  FileRefused,  ///< the file is another user's in a shared sticky folder, and is not replaced
  TooLarge,     ///< the file would have grown past kMaxSettingsFileBytes: no later run could read it
  NotAFile,     ///< a folder, a FIFO, a link or a device stands at the file's name
  NotWritten,   ///< the file could not be read back or replaced (a full disk, a failed rename)
  NoRights,     ///< this user may not write the file or its folder, or the folder is missing:
                ///< a standing state, known before any call, not news at each
  Unread,       ///< the file is too large to be read: its reader tells that, once
};

/// What a write of changes gave.
struct IniWriteResult {
  bool ok = false;
  IniWriteFailure failure = IniWriteFailure::None;  ///< when not ok
  /// When not ok: why, in words (UTF-8, one clause, naming what was met).
  std::string reason;
  /// When ok: the file's content before the write with the changes applied,
  /// sections emptied by them included (what the writing store holds next).
  std::vector<IniSection> merged;
  /// When ok: the settings that the written file reads as (without the
  /// sections left empty), kept as the parse of the file's new bytes.
  SharedIniSections written;
};

/// Walks the path once, then under the folder's lock: reads the file's
/// current content, applies `changes` and replaces the file atomically (the
/// replacement removes the temporary files of killed writers first,
/// AtomicFileWriter.h), all in the folder held. Not ok (the file unchanged)
/// when the path leads through a link that is not followed, the lock stayed
/// busy for five seconds or its lock file cannot be taken, the file exists
/// but could not be read, its new content would be larger than
/// kMaxSettingsFileBytes, or it could not be written; the result says which
/// and why.
[[nodiscard]] IniWriteResult WriteIniChanges(std::u16string_view path, const std::vector<IniChange>& changes);
/// As above, through `file`, the walk of `path` that the caller holds.
[[nodiscard]] IniWriteResult WriteIniChanges(platform::HeldFile& file, std::u16string_view path,
                                             const std::vector<IniChange>& changes);
