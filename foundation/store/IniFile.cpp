#include "foundation/store/IniFile.h"

#include <stdexcept>

#include "foundation/store/IniFileIo.h"
#include "foundation/store/IniFileSession.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Surrogates.h"

using utf16::IsHighSurrogate;
using utf16::IsLowSurrogate;

namespace {

bool HasLineBreakOrNul(std::u16string_view text) {
  return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos;
}

// Half of a surrogate pair without its other half: UTF-8 has no form for it,
// so the file would give back U+FFFD.
bool HasLoneSurrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      return true;
    }
  }
  return false;
}

bool Unwritable(std::u16string_view text) { return HasLineBreakOrNul(text) || HasLoneSurrogate(text); }

// A setting that the file could not give back as written is refused: a line
// break, NUL or lone surrogate anywhere, "=" in a name, "\" in a key.
bool Storable(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  if (Unwritable(section) || Unwritable(key) || Unwritable(value)) return false;
  if (section.find(u'=') != std::u16string_view::npos) return false;
  return key.find_first_of(u"=\\") == std::u16string_view::npos;
}

std::u16string PieceKey(std::u16string_view key, int digits, std::int64_t n) {
  return std::u16string(key) + (digits == 2 ? IntToStr2(n) : IntToStr4(n));
}

}  // namespace

CIniFile::CIniFile(std::u16string_view path) { Open(path); }

CIniFile::~CIniFile() {
  try {
    SaveChanges(/*explicitSave=*/false);
  } catch (...) {
    // Nothing may leave a destructor; the changes are lost as with a failed write.
  }
}

std::vector<IniSection>& CIniFile::Writable() {
  if (!owned_) {
    own_ = *shared_;
    shared_.reset();
    owned_ = true;
  }
  return own_;
}

void CIniFile::Reset() {
  path_.clear();
  shared_.reset();
  own_.clear();
  owned_ = true;
  changes_.clear();
  modified_ = false;
}

bool CIniFile::Open(std::u16string_view path) {
  if (path == path_) return true;
  const bool saved = path_.empty() ? true : Save();
  Reset();
  Load(path);
  return saved;
}

bool CIniFile::HasFile() const { return StoreKeepsFile(path_); }

void CIniFile::Load(std::u16string_view path) {
  path_.assign(path);
  shared_.reset();
  own_.clear();
  owned_ = true;
  changes_.clear();
  modified_ = false;
  if (!HasFile()) return;
  IniFileSession* session = IniFileSession::For(path_);
  shared_ = session != nullptr ? session->Content() : ReadIniFile(path_);
  owned_ = false;
}

bool CIniFile::Save() { return SaveChanges(/*explicitSave=*/true); }

bool CIniFile::SaveChanges(bool explicitSave) {
  if (!modified_) return true;
  if (!HasFile()) {
    changes_.clear();
    modified_ = false;
    return true;
  }
  IniFileSession* session = IniFileSession::For(path_);
  if (session != nullptr && !explicitSave) {
    // Let go inside a call: the call's session writes the changes at its end.
    session->Defer(changes_);
    changes_.clear();
    modified_ = false;
    return true;
  }
  // Apply this store's changes onto what the file holds now, so that the
  // writes of other stores on the same file since this one loaded survive.
  IniWriteResult result = session != nullptr ? session->WriteNow(changes_) : WriteIniChanges(path_, changes_);
  if (!result.ok) return false;
  own_ = std::move(result.merged);
  shared_.reset();
  owned_ = true;
  changes_.clear();
  modified_ = false;
  return true;
}

// ---- Lookups -------------------------------------------------------------------

std::u16string CIniFile::GetString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view def) const {
  const auto i = FindSection(section);
  if (i < 0) return std::u16string(def);
  return Sections()[static_cast<std::size_t>(i)].GetValue(key, def);
}

bool CIniFile::GetBool(std::u16string_view section, std::u16string_view key, bool def) const {
  return StrToBool(GetString(section, key, BoolToStr(def)));
}

std::int64_t CIniFile::GetInt(std::u16string_view section, std::u16string_view key,
                              std::int64_t def) const {
  return StrToInt64Signed(GetString(section, key, IntToStrSigned(def)), def);
}

std::u16string CIniFile::GetLongString(std::u16string_view section, std::u16string_view key,
                                       std::u16string_view def) const {
  std::u16string joined;
  for (std::int64_t n = 1;; ++n) {
    const std::u16string piece = GetString(section, PieceKey(key, 2, n), u"");
    if (piece.empty()) break;
    joined += piece;
  }
  return joined.empty() ? std::u16string(def) : joined;
}

std::u16string CIniFile::GetLongString4(std::u16string_view section, std::u16string_view key,
                                        std::u16string_view def) const {
  std::u16string joined;
  for (std::int64_t n = 1;; ++n) {
    const std::u16string piece = GetString(section, PieceKey(key, 4, n), u"");
    if (piece.empty()) break;
    joined += piece;
  }
  return joined.empty() ? std::u16string(def) : joined;
}

// ---- Changes -------------------------------------------------------------------

bool CIniFile::SetString(std::u16string_view section, std::u16string_view key,
                         std::u16string_view value) {
  if (!Storable(section, key, value)) return false;
  SetIniValue(Writable(), section, key, value);
  changes_.push_back(IniChange{Lowered(section), Lowered(key), std::u16string(value), false, {}});
  modified_ = true;
  return true;
}

bool CIniFile::SetBool(std::u16string_view section, std::u16string_view key, bool value) {
  return SetString(section, key, BoolToStr(value));
}

bool CIniFile::SetInt(std::u16string_view section, std::u16string_view key, std::int64_t value) {
  return SetString(section, key, IntToStrSigned(value));
}

void CIniFile::DeleteKey(std::u16string_view section, std::u16string_view key) {
  const auto i = FindSection(section);
  if (i < 0) return;
  Writable()[static_cast<std::size_t>(i)].RemoveKey(key);
  changes_.push_back(IniChange{Lowered(section), Lowered(key), {}, true, {}});
  modified_ = true;
}

bool CIniFile::RemovePieces(std::u16string_view section, std::u16string_view key, int digits,
                            int limit, int first) {
  const int last = first > limit ? first : limit;
  bool removed = false;
  for (int n = first; n <= last; ++n) {
    const std::u16string piece = PieceKey(key, digits, n);
    if (GetString(section, piece, kNotFound) == kNotFound) break;
    DeleteKey(section, piece);
    removed = true;
  }
  return removed;
}

void CIniFile::SetPieces(std::u16string_view section, std::u16string_view key,
                         std::u16string_view value, int digits, int limit) {
  RemovePieces(section, key, digits, limit, 1);
  std::u16string_view rest = value;
  int n = 1;
  for (;;) {
    if (rest.size() <= 64) {
      SetString(section, PieceKey(key, digits, n), rest);
      ++n;
      break;
    }
    // A piece is one line of a UTF-8 file: half a surrogate pair would be
    // written as U+FFFD, so the pair goes whole into the next piece.
    const std::size_t cut = IsHighSurrogate(rest[63]) && IsLowSurrogate(rest[64]) ? 63 : 64;
    SetString(section, PieceKey(key, digits, n), rest.substr(0, cut));
    rest.remove_prefix(cut);
    if (n >= limit) {
      ++n;
      break;
    }
    ++n;
  }
  RemovePieces(section, key, digits, limit, n);
}

// The pieces are replaced as an update: the pieces that another store wrote
// since this one read the file (a longer value of the same key) are removed
// with the rest when the change is written, instead of being left to join
// this value's last piece.
bool CIniFile::ReplacePieces(std::u16string_view section, std::u16string_view key, std::u16string_view value,
                             int digits, int limit) {
  if (!Storable(section, key, value)) return false;
  return Update([section = std::u16string(section), key = std::u16string(key), value = std::u16string(value),
                 digits, limit](CIniFile& ini) {
    ini.SetPieces(section, key, value, digits, limit);
    return true;
  });
}

void CIniFile::ErasePieces(std::u16string_view section, std::u16string_view key, int digits, int limit) {
  Update([section = std::u16string(section), key = std::u16string(key), digits, limit](CIniFile& ini) {
    return ini.RemovePieces(section, key, digits, limit, 1);
  });
}

bool CIniFile::SetLongString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view value) {
  return ReplacePieces(section, key, value, 2, 20);
}

bool CIniFile::SetLongString4(std::u16string_view section, std::u16string_view key,
                              std::u16string_view value) {
  return ReplacePieces(section, key, value, 4, 1000);
}

void CIniFile::DeletePieces(std::u16string_view section, std::u16string_view key) { ErasePieces(section, key, 2, 20); }

void CIniFile::DeletePieces4(std::u16string_view section, std::u16string_view key) {
  ErasePieces(section, key, 4, 1000);
}

bool CIniFile::Update(const std::function<bool(CIniFile&)>& update) {
  // What `update` sets here is the result of this run only: the change kept
  // is `update` itself, to be run on whatever the file holds when written.
  std::vector<IniChange> kept = std::move(changes_);
  changes_.clear();
  bool changed = false;
  try {
    changed = update(*this);
  } catch (...) {
    changes_ = std::move(kept);
    throw;
  }
  changes_ = std::move(kept);
  if (!changed) return false;
  IniChange change;
  change.update = [update](std::vector<IniSection>& sections) {
    // A store of no file over the settings: it reads and changes them only.
    CIniFile on(u"");
    on.own_ = std::move(sections);
    (void)update(on);
    sections = std::move(on.Writable());
  };
  changes_.push_back(std::move(change));
  modified_ = true;
  return true;
}

// ---- Option-file lines ---------------------------------------------------------

std::u16string CIniFile::OptionLine(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view def) const {
  return std::u16string(section) + u"\\" + std::u16string(key) + u"=" + GetString(section, key, def);
}

std::u16string CIniFile::OptionLineBool(std::u16string_view section, std::u16string_view key,
                                        bool def) const {
  return OptionLine(section, key, BoolToStr(def));
}

std::u16string CIniFile::OptionLineInt(std::u16string_view section, std::u16string_view key,
                                       std::int64_t def) const {
  return OptionLine(section, key, IntToStrSigned(def));
}

std::u16string CIniFile::OptionLineLong(std::u16string_view section, std::u16string_view key,
                                        std::u16string_view def) const {
  return std::u16string(section) + u"\\" + std::u16string(key) + u"=" +
         GetLongString(section, key, def);
}

bool CIniFile::ImportOptionValue(std::u16string_view text, std::u16string_view lookupKey,
                                 std::u16string_view section, std::u16string_view key) {
  CParamList list;
  list.Text.assign(text);
  bool found = false;
  const std::u16string value = list.GetValueSep(lookupKey, found);
  return found && SetString(section, key, value);
}

bool CIniFile::ImportOptionLong(std::u16string_view text, std::u16string_view lookupKey,
                                std::u16string_view section, std::u16string_view key) {
  CParamList list;
  list.Text.assign(text);
  bool found = false;
  const std::u16string value = list.GetValueSep(lookupKey, found);
  return found && SetLongString(section, key, value);
}

// ---- Sections ------------------------------------------------------------------

std::int64_t CIniFile::FindSection(std::u16string_view name) const {
  return FindIniSection(Sections(), Lowered(name));
}

IniSection CIniFile::SectionAt(std::int64_t index) const {
  if (index < 0 || index >= SectionCount()) throw std::out_of_range("CIniFile section index out of range");
  return Sections()[static_cast<std::size_t>(index)];
}
