// foundation/store/IniFile.h - the settings store of vnkt_reg.ini and option-file lines.
//
// Every subsystem keeps its options, lists, formats and counters in the
// settings file and reaches it only through CIniFile. A caller builds the path
// as DotFolder + "\vnkt_reg.ini" (a Windows path; platform/os translates it),
// creates a store for the duration of one operation and lets it go:
//
//   CIniFile ini(dotFolder + u"\\vnkt_reg.ini");
//   const bool show = ini.GetBool(u"Option", u"SBarOut", true);
//   ini.SetInt(u"DriveLog", u"Count", n + 1);
//   // destruction saves the change
//
// The file: UTF-8 with byte-order mark; one line per setting, section + "\" +
// key + "=" + value; lines separated by CR LF, none after the last. The name
// part is everything before the first "=", the value everything after it
// ("=" and "\" included, nothing trimmed). The section is the name part up to
// its last backslash (it may hold backslashes), the key is the rest. Lines of
// any other form are dropped when the file is read. Names are kept and written
// in lower case (A to Z) and matched without regard to the case of A to Z.
// When a file holds one setting twice, the later value wins at the place of
// the first. A file without byte-order mark is converted once, in place, to
// UTF-8 with the mark when it is read.
//
// Several stores on one file: each store reads the file when opened and
// answers from memory. Save writes only the settings that this store changed
// (set or deleted), applied in order onto the file's current content, so two
// stores open on one file keep both their writes; a key set by both ends with
// the value of the store saved last. The write replaces the file atomically.
// Stores in different processes (two Word windows) keep both their writes
// too: the re-read, the merge and the rename of a save, and the creation or
// conversion of the file when it is opened, run under an advisory lock of
// the file's folder (platform/os/FolderLock.h); temporary files that a killed
// save left behind are removed under it. A value computed from what the
// store read (a counter raised by one, a most-recent-first history moved
// down, a long value's pieces replaced) is made with Update: the update runs
// again on the file's current content under the lock when the changes are
// written, so N counts in any number of stores and processes add N. A value
// read and written back with plain Get and Set calls is last-writer-wins,
// since the read is not under the lock. What is not promised: a save that
// waits more than five seconds for the lock fails (false, the store keeps
// its changes); on a file system without locks saves run unlocked.
//
// Inside a kernel call (an IniFileSession of the file runs on the thread,
// IniFileSession.h) the stores of the call read the file once between them,
// and a store let go with changes hands them to the session, which writes
// the changes of all of them at the call's end in one replacement; an
// explicit Save still writes at once and reports its failure.
//
// Values never carry a line break into the file: SetString refuses a value
// with CR, LF, U+0000 or half of a surrogate pair without its other half
// (UTF-8 has no form for it), and a name that would not read back as the
// same setting (any of those, "=" in a name, "\" in a key). Callers that
// store texts with line breaks escape them first.
//
// Long values are kept in pieces of 64 characters under numbered keys: key +
// "01" .. key + "20" (at most 1280 characters), or with the "4" operations
// key + "0001" .. key + "1000" (at most 64000). The value is the pieces from
// 1 up to the first missing or empty one. A piece that would end between the
// two halves of a surrogate pair ends one unit earlier, so that every piece
// is whole text in the file.
//
// A settings file that is a symbolic link (kept by a dotfile manager) stays
// one: saves write the file it points to. A file that cannot be read (not a
// regular file, no rights, larger than kMaxSettingsFileBytes) answers every
// lookup with its default and is never written over: a save fails.
//
// A store whose path is empty, or names a file with no folder in front of it
// (as DotFolder + "\vnkt_reg.ini" does with an empty DotFolder), reads
// nothing, answers every lookup with its default and writes no file.
//
// Not copyable: a store writes its changes back when destroyed, and a copy
// would write them twice. Used on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/store/IniFileIo.h"
#include "foundation/store/IniSection.h"

class CIniFile {
 public:
  /// Stored in place of a missing piece when counting pieces; a stored value
  /// equal to this text counts as missing.
  static constexpr std::u16string_view kNotFound = u"VARNOKE_ERR_STR_NOT_FOUND";

  // ---- Life cycle ----------------------------------------------------------------

  /// An empty store (Reset), then Open(path).
  explicit CIniFile(std::u16string_view path);
  CIniFile(const CIniFile&) = delete;
  CIniFile& operator=(const CIniFile&) = delete;
  /// Save (a failure cannot be reported here and is lost), then releases all.
  /// Inside a session of the file the changes go to the session instead.
  ~CIniFile();

  /// Empty path, no sections, nothing changed. The file is not touched.
  void Reset();

  /// When `path` is exactly the path already open, nothing happens (nothing is
  /// read again). Otherwise the open store is saved first, then `path` is
  /// loaded: its settings are read, or, when no file exists there, the file is
  /// created at once holding only the byte-order mark (inside a session of
  /// the file: the session's settings, the file read at its first store). After loading the store
  /// is not modified. Returns false when the save of the previous file failed
  /// (the new path is loaded all the same).
  bool Open(std::u16string_view path);

  /// When modified: reads the file's current content, applies this store's
  /// changes to it in the order they were made, writes the result atomically
  /// and takes it as the store's content; then the store is not modified.
  /// Does nothing when not modified. Returns true when nothing needed writing
  /// or the write succeeded; false when the file exists but could not be read
  /// or could not be written: the file is then unchanged and the store stays
  /// modified with its changes, so a later Save can try again; also false
  /// when another process held the file's lock for more than five seconds.
  /// Inside a session of the file the changes it holds are written with this
  /// store's, at once.
  bool Save();

  /// The path now open (empty before the first open).
  [[nodiscard]] const std::u16string& Path() const { return path_; }
  /// True after a change that has not been saved yet.
  [[nodiscard]] bool Modified() const { return modified_; }

  // ---- Lookups (never change the store or the file) ---------------------------

  /// The stored value, also when it is empty; `def` when section or key is missing.
  [[nodiscard]] std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view def) const;
  /// True exactly when the value (default "True"/"False" from `def`), lowered,
  /// is "true": "1", "yes" and the empty text read as false.
  [[nodiscard]] bool GetBool(std::u16string_view section, std::u16string_view key, bool def) const;
  /// An optional "-" then the value of the leading half-width digits; `def`
  /// when nothing follows the optional "-" (missing key, empty value, "-");
  /// 0 for a text that does not begin with a digit; "12abc" gives 12.
  [[nodiscard]] std::int64_t GetInt(std::u16string_view section, std::u16string_view key,
                                    std::int64_t def) const;
  /// The pieces key+"01", key+"02", ... joined up to the first empty or missing
  /// one (no limit on the number read); `def` when the result is empty.
  [[nodiscard]] std::u16string GetLongString(std::u16string_view section, std::u16string_view key,
                                             std::u16string_view def) const;
  /// GetLongString over the four-digit pieces key+"0001", key+"0002", ...
  [[nodiscard]] std::u16string GetLongString4(std::u16string_view section, std::u16string_view key,
                                              std::u16string_view def) const;

  // ---- Changes (each marks the store modified; the file changes at Save) ------

  /// Creates the section at the end when missing; sets the key in place or
  /// appends it. Marks the store modified even when the value is unchanged.
  /// Returns false and changes nothing when the value holds CR, LF, U+0000 or
  /// a lone surrogate, or the names could not be read back as this setting
  /// (see above).
  bool SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  /// SetString with "True" or "False".
  bool SetBool(std::u16string_view section, std::u16string_view key, bool value);
  /// SetString with the signed decimal text.
  bool SetInt(std::u16string_view section, std::u16string_view key, std::int64_t value);
  /// When the section exists: removes the key if present and marks the store
  /// modified. When the section is missing nothing happens. A section left
  /// without keys writes no line.
  void DeleteKey(std::u16string_view section, std::u16string_view key);

  /// Removes the old pieces, stores `value` in pieces of 64 characters
  /// (key+"01" .. key+"20"; what does not fit in 20 pieces, beyond the 1280th
  /// character or earlier when a piece ended early at a pair, is dropped; the empty
  /// value is one empty piece 01) and removes stale pieces after the last one
  /// written. Returns false and changes nothing when SetString would refuse
  /// the value or the names.
  bool SetLongString(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  /// SetLongString with four-digit pieces (at most 1000, 64000 characters).
  bool SetLongString4(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  /// Removes key+"01", key+"02", ... up to key+"20", stopping at the first
  /// missing piece (pieces after a gap survive).
  void DeletePieces(std::u16string_view section, std::u16string_view key);
  /// DeletePieces over key+"0001" .. key+"1000".
  void DeletePieces4(std::u16string_view section, std::u16string_view key);

  /// A change that reads what it changes. Runs `update` on this store at
  /// once (its lookups and changes work on the store as ever) and returns
  /// what it returned. When true, the store keeps `update` itself as one
  /// change in place of the values it set: when the changes are written,
  /// `update` runs again on the file's current content under the folder's
  /// lock (inside a session: also on the session's settings when the store
  /// is let go), so an update that another store or process wrote since this
  /// store read the file is built on, not overwritten. When false, `update`
  /// must have changed nothing, and nothing is kept.
  /// `update` is run on settings alone: it must not open stores or touch
  /// anything but the store it is given, must give the same result on the
  /// same settings, and must copy what it needs (it outlives the caller).
  bool Update(const std::function<bool(CIniFile&)>& update);

  // ---- Option-file lines --------------------------------------------------------

  /// section + "\" + key + "=" + GetString(section, key, def); section and key
  /// as the caller passes them (not lowered).
  [[nodiscard]] std::u16string OptionLine(std::u16string_view section, std::u16string_view key,
                                          std::u16string_view def) const;
  /// OptionLine with "True"/"False" as the default.
  [[nodiscard]] std::u16string OptionLineBool(std::u16string_view section, std::u16string_view key,
                                              bool def) const;
  /// OptionLine with the default's decimal text.
  [[nodiscard]] std::u16string OptionLineInt(std::u16string_view section, std::u16string_view key,
                                             std::int64_t def) const;
  /// section + "\" + key + "=" + GetLongString(section, key, def): the whole
  /// long value on one line.
  [[nodiscard]] std::u16string OptionLineLong(std::u16string_view section, std::u16string_view key,
                                              std::u16string_view def) const;
  /// Looks `lookupKey` up in `text` taken as a CParamList with the standard
  /// separator; when present, stores its value (possibly empty) with SetString
  /// and returns true; otherwise (or when SetString refuses) returns false.
  bool ImportOptionValue(std::u16string_view text, std::u16string_view lookupKey,
                         std::u16string_view section, std::u16string_view key);
  /// ImportOptionValue storing with SetLongString.
  bool ImportOptionLong(std::u16string_view text, std::u16string_view lookupKey,
                        std::u16string_view section, std::u16string_view key);

  // ---- Sections -----------------------------------------------------------------

  /// Index of the section whose name equals `name` after lowering; -1 when none.
  [[nodiscard]] std::int64_t FindSection(std::u16string_view name) const;
  /// Copy of the section; throws std::out_of_range for a bad index.
  [[nodiscard]] IniSection SectionAt(std::int64_t index) const;
  /// Number of sections (a section emptied by DeleteKey still counts).
  [[nodiscard]] std::int64_t SectionCount() const { return static_cast<std::int64_t>(Sections().size()); }

 private:
  void Load(std::u16string_view path);
  // Save; a store let go (not `explicitSave`) while a session of its file
  // runs hands its changes to the session instead (IniFileSession.h).
  bool SaveChanges(bool explicitSave);
  bool HasFile() const;
  void SetPieces(std::u16string_view section, std::u16string_view key, std::u16string_view value,
                 int digits, int limit);
  // SetPieces / RemovePieces from the first piece, as updates (Update).
  bool ReplacePieces(std::u16string_view section, std::u16string_view key, std::u16string_view value, int digits,
                     int limit);
  void ErasePieces(std::u16string_view section, std::u16string_view key, int digits, int limit);
  // True when a piece was removed.
  bool RemovePieces(std::u16string_view section, std::u16string_view key, int digits, int limit,
                    int first);

  // The settings: as read, shared with the module's kept parse of the same
  // bytes (an option read opens the file, and a file in use holds a thousand
  // settings), until the first change gives this store its own copy.
  [[nodiscard]] const std::vector<IniSection>& Sections() const { return owned_ ? own_ : *shared_; }
  std::vector<IniSection>& Writable();

  std::u16string path_;
  std::shared_ptr<const std::vector<IniSection>> shared_;  // when !owned_; never null then
  std::vector<IniSection> own_;                            // when owned_
  bool owned_ = true;
  bool modified_ = false;
  std::vector<IniChange> changes_;  // what Save applies onto the file's current content
};
