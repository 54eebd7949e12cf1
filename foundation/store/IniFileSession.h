// foundation/store/IniFileSession.h - the stores of one call on one settings file: read once, written once at the end.
//
// One call of the kernel (an activation, a picked menu item) opens the
// settings file for every option it reads and saves it after each operation
// that changed something: the activation log, the last drive's candidates.
// Every save is a read of the file, a write and a rename with two flushes to
// the disk. A session, begun by the call and ended when it returns, lets the
// stores of the call on its file share one reading and one write:
//
//   {
//     const IniFileSession session(dotFolder + u"\\vnkt_reg.ini");
//     RunTheOperation();      // opens and lets go CIniFile stores as ever
//   }                         // the changes of all of them written here, once
//
// While a session runs on a thread, a store opened there on its file (the
// same Windows path, or another spelling of the same file):
//  - reads the settings the session holds: the file as read once, at the
//    first store's opening, with the changes of the stores of the call that
//    were let go since (nothing is read again);
//  - when let go with changes, hands them to the session instead of writing
//    the file: later stores of the call read them;
//  - on an explicit Save (a dialog's OK whose failure the caller reports)
//    writes at once, as without a session, together with the changes the
//    session holds, and gives the real result.
// The session walks the file's path once (platform/os/HeldFile.h), at the
// first store's opening, and holds the folder it leads to: the reading and
// every write of the call go there, whatever is renamed or linked along the
// path meanwhile.
// When the session ends, the changes it holds are applied, in the order they
// were made, onto the file's current content and written in one atomic
// replacement under the folder's lock, as a store's Save does: writes of
// other stores and processes since are kept. A write that fails there loses
// the changes, as a store let go whose write fails loses them; a call that
// ends its session with End learns why, to tell the user.
//
// A session begun while another runs on the thread (a call made from inside
// a call) does nothing: the outer one writes at its end. Other files, and
// stores on other threads, are not touched by it. Not copyable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/store/IniFileIo.h"

class IniFileSession {
 public:
  /// Begins the session for the settings file at `path` on this thread
  /// (nothing is read yet), unless a session runs on the thread already or
  /// the path names no file that a store keeps (StoreKeepsFile).
  explicit IniFileSession(std::u16string_view path);
  /// Writes what the session holds, unless End did (a failure is lost), and ends it.
  ~IniFileSession();
  IniFileSession(const IniFileSession&) = delete;
  IniFileSession& operator=(const IniFileSession&) = delete;

  /// The session running on this thread when it keeps the file at `path`;
  /// nullptr otherwise. For CIniFile.
  [[nodiscard]] static IniFileSession* For(std::u16string_view path);

  /// The settings the stores of the session read: the file, read at the
  /// first call, with the changes handed over since.
  [[nodiscard]] SharedIniSections Content();
  /// Takes a store's changes, to be written at the end of the session.
  void Defer(const std::vector<IniChange>& changes);
  /// Writes the held changes and then `changes` at once (WriteIniChanges);
  /// when that fails, nothing is taken and the result says so.
  [[nodiscard]] IniWriteResult WriteNow(const std::vector<IniChange>& changes);
  /// Writes what the session holds now, for a call that reports a failure:
  /// None when written or when nothing was held (or the session does
  /// nothing), else why not. The changes are let go either way.
  [[nodiscard]] IniWriteFailure End();
  /// After End: why its write failed, in words (IniWriteResult::reason);
  /// empty when it did not fail.
  [[nodiscard]] const std::string& EndReason() const { return endReason_; }
  /// After End: true when it wrote the file (it held changes, and the
  /// write went through).
  [[nodiscard]] bool Wrote() const { return wrote_; }

  /// True when the stores of the session found the file larger than
  /// kMaxSettingsFileBytes: they answered with the defaults, and nothing of
  /// the session is written over it. For the call, to tell the user.
  [[nodiscard]] bool FileTooLarge() const { return tooLarge_; }

 private:
  bool SameFile(std::u16string_view path) const;
  /// The file's walk, made at the first need; walked again while it fails.
  platform::HeldFile& Held();

  bool running_ = false;        // false for a session begun inside another
  std::u16string path_;
  std::string hostPath_;        // the file as the platform finds it
  SharedIniSections content_;   // null until the first store reads it
  bool tooLarge_ = false;       // the file read was larger than the bound
  std::string endReason_;       // why End's write failed
  bool wrote_ = false;          // End wrote the file
  std::vector<IniChange> held_;  // changes not yet written, in order
  platform::HeldFile file_;      // the path walked once, for the call
};
