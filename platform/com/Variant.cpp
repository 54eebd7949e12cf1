/*
 * Starts, empties and copies VARIANTs, which own what they hold: a BSTR is freed on clearing and
 * duplicated on copying, an interface pointer is released or given one more reference. Other types
 * are copied as plain members.
 */
#include "platform/com/Variant.h"

#include "platform/com/Unknown.h"

void VariantInit(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
  v->llVal = 0;
}

HRESULT VariantClear(VARIANT* v) {
  if (v == nullptr) return E_INVALIDARG;
  switch (v->vt) {
    case VT_BSTR:
      SysFreeString(v->bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (v->punkVal != nullptr) v->punkVal->Release();
      break;
    default:
      break;
  }
  VariantInit(v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
  if (dest == nullptr || src == nullptr) return E_INVALIDARG;
  // Without this test, clearing `dest` would destroy the source before it is copied.
  if (dest == src) return S_OK;
  VariantClear(dest);
  switch (src->vt) {
    case VT_BSTR: {
      BSTR copy = nullptr;
      if (src->bstrVal != nullptr) {
        copy = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        // `dest` was cleared and its type is set only after the allocation, so a failure leaves it
        // VT_EMPTY.
        if (copy == nullptr) return E_OUTOFMEMORY;
      }
      dest->vt = VT_BSTR;
      dest->bstrVal = copy;
      return S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      *dest = *src;
      if (dest->punkVal != nullptr) dest->punkVal->AddRef();
      return S_OK;
    default:
      *dest = *src;
      return S_OK;
  }
}
