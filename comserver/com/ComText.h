// comserver/com/ComText.h - BSTR in and out of the server's string fields.
#pragma once

#include <string>

#include "platform/com/Bstr.h"
#include "platform/com/ObjectRoot.h"

/// Stores a new copy of `text` into *out (E_POINTER for a null out).
/// Throws std::bad_alloc, which the member's Guarded turns into E_OUTOFMEMORY.
inline HRESULT CopyOut(const std::u16string& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  *out = platform::MakeBstr(text);
  return S_OK;
}
