// platform/com/Variant.h - VARIANT and DISPPARAMS of OLE Automation.
//
// Only the variant types the system exchanges are defined. A VARIANT owns what
// it holds: VariantClear frees a BSTR and releases an interface.
#pragma once

#include <cstdint>

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"

struct IUnknown;
struct IDispatch;

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DISPID = std::int32_t;
using UINT = unsigned int;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_UNKNOWN = 13;

struct VARIANT {
  VARTYPE vt;
  std::uint16_t wReserved1;
  std::uint16_t wReserved2;
  std::uint16_t wReserved3;
  union {
    std::int32_t lVal;
    std::int16_t iVal;
    float fltVal;
    BSTR bstrVal;
    VARIANT_BOOL boolVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    std::int64_t llVal;
  };
};
using VARIANTARG = VARIANT;

struct DISPPARAMS {
  VARIANTARG* rgvarg;          // arguments in reverse order: rgvarg[cArgs-1] is the first
  DISPID* rgdispidNamedArgs;   // named arguments (DISPID_PROPERTYPUT for a put)
  UINT cArgs;
  UINT cNamedArgs;
};

/// Details of an exception raised through IDispatch::Invoke; the system never
/// fills one, so the type is only named.
struct EXCEPINFO;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

/// Sets vt to VT_EMPTY without looking at the old content.
void VariantInit(VARIANT* v);

/// Frees what the VARIANT holds (BSTR, interface reference) and empties it.
/// S_OK; E_INVALIDARG for a null pointer.
HRESULT VariantClear(VARIANT* v);

/// Clears `dest`, then copies `src` into it (a new BSTR copy, an added
/// reference). E_OUTOFMEMORY when the BSTR cannot be copied (dest stays empty).
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
