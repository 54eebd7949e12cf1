/*
 * Unpacks Invoke arguments and stores results for the dispatch table's callers. The readers reach
 * the VARIANT through At and report trouble by throwing DispatchArgError, which
 * DispatchImpl::Invoke turns into its code, so callers need no checks of their own.
 */
#include "platform/com/Dispatch.h"

namespace platform {

const VARIANT& DispatchArgs::At(unsigned index) const {
  if (params_ == nullptr || index >= params_->cArgs || params_->rgvarg == nullptr)
    throw DispatchArgError{DISP_E_BADPARAMCOUNT};
  // Arguments arrive in reverse: of three, index 0 reads rgvarg[2] and index 2 reads rgvarg[0].
  return params_->rgvarg[params_->cArgs - 1 - index];
}

void DispatchArgs::Expect(unsigned n) const {
  if (Count() != n) throw DispatchArgError{DISP_E_BADPARAMCOUNT};
}

std::int32_t DispatchArgs::Int(unsigned index) const {
  const VARIANT& v = At(index);
  switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_BOOL: return v.boolVal;
    case VT_R4: return static_cast<std::int32_t>(v.fltVal);
    default: throw DispatchArgError{DISP_E_TYPEMISMATCH};
  }
}

VARIANT_BOOL DispatchArgs::Bool(unsigned index) const {
  // Keeps the bit pattern: -1 stays -1 (VARIANT_TRUE), while 65536 becomes 0.
  return static_cast<VARIANT_BOOL>(static_cast<std::uint16_t>(Int(index) & 0xFFFF));
}

float DispatchArgs::Float(unsigned index) const {
  const VARIANT& v = At(index);
  switch (v.vt) {
    case VT_R4: return v.fltVal;
    case VT_I2: return v.iVal;
    // Above 16777216 a float cannot hold every integer, so 16777217 becomes 16777216.
    case VT_I4: return static_cast<float>(v.lVal);
    default: throw DispatchArgError{DISP_E_TYPEMISMATCH};
  }
}

BSTR DispatchArgs::Bstr(unsigned index) const {
  const VARIANT& v = At(index);
  if (v.vt != VT_BSTR) throw DispatchArgError{DISP_E_TYPEMISMATCH};
  return v.bstrVal;
}

void SetResultBstr(VARIANT* result, BSTR value) {
  if (result == nullptr) {
    // Ownership was passed in, so an unwanted value is freed here.
    SysFreeString(value);
    return;
  }
  VariantClear(result);
  result->vt = VT_BSTR;
  result->bstrVal = value;
}

void SetResultInt(VARIANT* result, std::int32_t value) {
  if (result == nullptr) return;
  VariantClear(result);
  result->vt = VT_I4;
  result->lVal = value;
}

void SetResultBool(VARIANT* result, VARIANT_BOOL value) {
  if (result == nullptr) return;
  VariantClear(result);
  result->vt = VT_BOOL;
  result->boolVal = value;
}

}  // namespace platform
