// recognition/commands/KernelPatternSnapshot.cpp - reading the 22 properties through IMPattern.
#include "recognition/commands/KernelPatternSnapshot.h"

#include <new>

#include "platform/com/Bstr.h"

namespace {

// Reads one kernel property through a pointer to its getter, which lets the field list macro below
// produce every read from a name alone.
std::u16string Read(IMPattern& patterns, HRESULT (IMPattern::*get)(BSTR*)) {
  platform::Bstr value;
  // Out of memory is the one result that throws; after other results the text held by value is
  // returned.
  if ((patterns.*get)(value.Out()) == E_OUTOFMEMORY) throw std::bad_alloc();
  return value.Str();
}

}  // namespace

void LoadPatternsFromMPattern(KernelApi& k, EdePatternSet& out) {
  IMPattern& patterns = k.MPatternObject();
  EdePatternSet set;
#define VN_READ_FIELD(name, index) set.Set##name(Read(patterns, &IMPattern::get_##name));
  VN_EDE_PATTERN_FIELDS(VN_READ_FIELD)
#undef VN_READ_FIELD
  out = std::move(set);
}
