// numeraltable/commands/WordFugouPatterns.cpp - the splice through the pattern object's interface.
#include "numeraltable/commands/WordFugouPatterns.h"

#include <new>

#include "kernel/frame/MPatternText.h"
#include "platform/com/Bstr.h"
#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/MPattern.h"

namespace {

void Store(IMPattern& target, HRESULT (IMPattern::*put)(BSTR), const std::u16string& text) {
  platform::Bstr value(text);
  if ((target.*put)(value.Get()) == E_OUTOFMEMORY) throw std::bad_alloc();
}

}  // namespace

void ApplyWordFugouPatterns(KernelApi& k) {
  IMPattern& object = k.MPatternObject();
  object.PatternInit_EDE();
  // The splice works on a pattern record: the four properties it changes go
  // through a scratch record and back.
  CMPattern scratch;
  scratch.put_GuardCommon(MPatternText(object, &IMPattern::get_GuardCommon));
  scratch.put_NotElm(MPatternText(object, &IMPattern::get_NotElm));
  scratch.put_NotElmAfter(MPatternText(object, &IMPattern::get_NotElmAfter));
  scratch.put_NotFugouButElm(MPatternText(object, &IMPattern::get_NotFugouButElm));
  ApplyEdePrm(scratch, k.State().DotFolder, kWordFugouGuardExtra, u"", u"", u"");
  Store(object, &IMPattern::put_GuardCommon, scratch.get_GuardCommon());
  Store(object, &IMPattern::put_NotElm, scratch.get_NotElm());
  Store(object, &IMPattern::put_NotElmAfter, scratch.get_NotElmAfter());
  Store(object, &IMPattern::put_NotFugouButElm, scratch.get_NotFugouButElm());
  object.PatternInit();
}
