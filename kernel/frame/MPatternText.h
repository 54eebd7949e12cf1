// kernel/frame/MPatternText.h - reading one pattern property of the MPattern object as a text.
//
//   std::u16string g = MPatternText(patterns, &IMPattern::get_FugouGMatchPtn);
//
// The drives read the properties they build search patterns from at each use,
// so a pattern the Word side has just changed takes effect at once.
#pragma once

#include <new>
#include <string>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Bstr.h"

/// The text of the property that `get` reads ("" for a property never
/// stored). Throws std::bad_alloc when the object cannot copy the text.
inline std::u16string MPatternText(IMPattern& patterns, HRESULT (IMPattern::*get)(BSTR*)) {
  platform::Bstr value;
  if ((patterns.*get)(value.Out()) == E_OUTOFMEMORY) throw std::bad_alloc();
  return value.Str();
}
