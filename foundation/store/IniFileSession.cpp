// foundation/store/IniFileSession.cpp - the stores of one call on one settings file: read once, written once at the end.
#include "foundation/store/IniFileSession.h"

#include <memory>
#include <utility>

#include "platform/os/FileSystem.h"

namespace {

// The session of the call running on this thread; a call belongs to one thread.
thread_local IniFileSession* running = nullptr;

}  // namespace

IniFileSession::IniFileSession(std::u16string_view path) {
  // A path without a folder keeps no file (CIniFile): nothing to share.
  if (running != nullptr || !StoreKeepsFile(path)) return;
  path_.assign(path);
  hostPath_ = platform::HostPath(path);
  running_ = true;
  running = this;
}

IniFileSession::~IniFileSession() {
  if (!running_) return;
  running = nullptr;
  try {
    if (!held_.empty()) (void)WriteIniChanges(Held(), path_, held_);
  } catch (...) {
    // Nothing may leave a destructor; the changes are lost as with a failed write.
  }
}

IniWriteFailure IniFileSession::End() {
  if (!running_ || held_.empty()) return IniWriteFailure::None;
  IniWriteResult result = WriteIniChanges(Held(), path_, held_);
  held_.clear();
  wrote_ = result.ok;
  if (result.ok) content_ = result.written;
  endReason_ = std::move(result.reason);
  return result.ok ? IniWriteFailure::None : result.failure;
}

IniFileSession* IniFileSession::For(std::u16string_view path) {
  return running != nullptr && running->SameFile(path) ? running : nullptr;
}

bool IniFileSession::SameFile(std::u16string_view path) const {
  if (path == path_) return true;
  if (hostPath_.empty()) return false;
  return platform::HostPath(path) == hostPath_;
}

platform::HeldFile& IniFileSession::Held() {
  if (!file_.IsHeld()) file_ = platform::HeldFile::WalkWindowsPath(path_);
  return file_;
}

SharedIniSections IniFileSession::Content() {
  if (!content_) content_ = ReadIniFile(Held(), path_, &tooLarge_);
  return content_;
}

void IniFileSession::Defer(const std::vector<IniChange>& changes) {
  auto next = std::make_shared<std::vector<IniSection>>(*Content());
  ApplyIniChanges(*next, changes);
  // A section left without keys is gone, as it is from the file once written.
  std::erase_if(*next, [](const IniSection& s) { return s.Entries.empty(); });
  held_.insert(held_.end(), changes.begin(), changes.end());
  content_ = std::move(next);
}

IniWriteResult IniFileSession::WriteNow(const std::vector<IniChange>& changes) {
  std::vector<IniChange> all = held_;
  all.insert(all.end(), changes.begin(), changes.end());
  IniWriteResult result = WriteIniChanges(Held(), path_, all);
  if (result.ok) {
    held_.clear();
    content_ = result.written;
  }
  return result;
}
