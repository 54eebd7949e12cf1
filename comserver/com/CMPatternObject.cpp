/*
 * Gives COM clients access to one CMPattern. A dispatch call is matched against kTable and lands
 * in a get_ or put_ member stamped out from the VN_MPATTERN_PROPERTIES list, or in one of the two
 * init methods; each of these then forwards to patterns_ inside platform::Guarded.
 */
#include "comserver/com/CMPatternObject.h"

#include "comserver/com/ComText.h"

namespace {

using M = IMPattern;
// Expands to two rows per listed property, a get and a put under the same id and name, so only the
// flag column tells them apart.
constexpr platform::DispatchEntry<IMPattern> kTable[] = {
#define VN_MPATTERN_ENTRIES(name, id)                                                           \
  {id, u## #name, DISPATCH_PROPERTYGET, &platform::CallGetBstr<M, &M::get_##name>}, \
  {id, u## #name, DISPATCH_PROPERTYPUT, &platform::CallPutBstr<M, &M::put_##name>},
    VN_MPATTERN_PROPERTIES(VN_MPATTERN_ENTRIES)
#undef VN_MPATTERN_ENTRIES
    {DISPID_PatternInit, u"PatternInit", DISPATCH_METHOD, &platform::CallMethod0<M, &M::PatternInit>},
    {DISPID_PatternInit_EDE, u"PatternInit_EDE", DISPATCH_METHOD,
     &platform::CallMethod0<M, &M::PatternInit_EDE>},
};

}  // namespace

std::span<const platform::DispatchEntry<IMPattern>> MPatternDispatchTable() { return kTable; }

// The cast picks the IMPattern base before the pointer becomes void*. A bare this could carry a
// different address, and the caller would then work through the wrong vtable.
void* CMPatternObject::GetInterface(REFIID riid) {
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IMPattern)
    return static_cast<IMPattern*>(this);
  return nullptr;
}

#define VN_MPATTERN_DEFINE(name, id)                                                     \
  HRESULT CMPatternObject::get_##name(BSTR* value) {                                     \
    return platform::Guarded([&] { return CopyOut(patterns_.get_##name(), value); });    \
  }                                                                                      \
  HRESULT CMPatternObject::put_##name(BSTR value) {                                      \
    return platform::Guarded([&] {                                                       \
      patterns_.put_##name(platform::BstrToStringToNul(value));                          \
      return S_OK;                                                                       \
    });                                                                                  \
  }
VN_MPATTERN_PROPERTIES(VN_MPATTERN_DEFINE)
#undef VN_MPATTERN_DEFINE

HRESULT CMPatternObject::PatternInit() {
  return platform::Guarded([&] {
    patterns_.PatternInit();
    return S_OK;
  });
}

HRESULT CMPatternObject::PatternInit_EDE() {
  return platform::Guarded([&] {
    patterns_.PatternInit_EDE();
    return S_OK;
  });
}
