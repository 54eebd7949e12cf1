// platform/com/Bstr.h - BSTR: the length-prefixed UTF-16 text of OLE Automation.
//
// A BSTR points at the first character; the 32-bit byte length stands just
// before it and a NUL after the last character. A null BSTR is a valid empty
// text. BSTRs exist only at the COM boundary: the kernel keeps std::u16string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

/// A new BSTR copying the NUL-terminated text; null for a null text or when
/// memory runs out.
[[nodiscard]] BSTR SysAllocString(LPCOLESTR text);

/// A new BSTR of `length` code units copied from `text` (which may hold NULs);
/// with a null `text` the characters are left zero. Null when memory runs out.
[[nodiscard]] BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t length);

/// Frees a BSTR; a null BSTR is ignored.
void SysFreeString(BSTR bstr);

/// The length in code units (0 for a null BSTR), NULs included.
[[nodiscard]] std::uint32_t SysStringLen(BSTR bstr);

namespace platform {

/// A new BSTR holding `text`. Throws std::bad_alloc when memory runs out, so
/// callers inside a COM method turn it into E_OUTOFMEMORY.
[[nodiscard]] BSTR MakeBstr(std::u16string_view text);

/// The whole text of a BSTR (its full length); a null BSTR gives "".
[[nodiscard]] std::u16string BstrToString(BSTR bstr);

/// The text of a BSTR up to its first NUL; a null BSTR gives "".
[[nodiscard]] std::u16string BstrToStringToNul(BSTR bstr);

/// Owns one BSTR and frees it on destruction. Move-only: a BSTR has a single
/// owner, so copying would free it twice; use Copy() for a second owner.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::u16string_view text) : value_(MakeBstr(text)) {}
  Bstr(Bstr&& other) noexcept : value_(other.Detach()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    if (this != &other) Reset(other.Detach());
    return *this;
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(value_); }

  /// The owned BSTR (may be null); ownership stays here.
  [[nodiscard]] BSTR Get() const { return value_; }
  /// Address for an out parameter; frees the current value first.
  [[nodiscard]] BSTR* Out() {
    Reset(nullptr);
    return &value_;
  }
  /// Gives up ownership.
  [[nodiscard]] BSTR Detach() {
    BSTR b = value_;
    value_ = nullptr;
    return b;
  }
  void Reset(BSTR b) {
    if (b != value_) SysFreeString(value_);
    value_ = b;
  }
  [[nodiscard]] std::u16string Str() const { return BstrToString(value_); }

 private:
  BSTR value_ = nullptr;
};

}  // namespace platform
