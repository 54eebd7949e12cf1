// platform/com/Dispatch.h - IDispatch driven by a static table of dispids.
//
// In place of a type library, each dual interface lists its members once:
// dispid, name, the invoke kinds it answers and a function that unpacks the
// DISPPARAMS and calls the interface's own vtable member. DispatchImpl
// answers GetIDsOfNames and Invoke from that table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/ObjectRoot.h"
#include "platform/com/Unknown.h"

namespace platform {

/// Typed access to the arguments of one Invoke, in declared order (index 0 is
/// the first declared parameter, which DISPPARAMS holds last). A missing or
/// unconvertible argument throws DispatchArgError, which Invoke reports as
/// DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH.
class DispatchArgs {
 public:
  explicit DispatchArgs(const DISPPARAMS* params) : params_(params) {}
  [[nodiscard]] unsigned Count() const { return params_ == nullptr ? 0 : params_->cArgs; }
  /// VT_I2, VT_I4, VT_BOOL and VT_R4 (truncated) are accepted.
  [[nodiscard]] std::int32_t Int(unsigned index) const;
  /// The low 16 bits of an integer argument.
  [[nodiscard]] VARIANT_BOOL Bool(unsigned index) const;
  [[nodiscard]] float Float(unsigned index) const;
  /// A VT_BSTR argument (not copied; null stays null).
  [[nodiscard]] BSTR Bstr(unsigned index) const;
  /// Throws DispatchArgError unless exactly `n` arguments were passed.
  void Expect(unsigned n) const;

 private:
  [[nodiscard]] const VARIANT& At(unsigned index) const;
  const DISPPARAMS* params_;
};

struct DispatchArgError {
  HRESULT code;
};

/// Result helpers: they store into `result` when it is not null.
void SetResultBstr(VARIANT* result, BSTR value);  // takes ownership of value
void SetResultInt(VARIANT* result, std::int32_t value);
void SetResultBool(VARIANT* result, VARIANT_BOOL value);

/// One member of a dispatch table for interface Itf.
template <class Itf>
struct DispatchEntry {
  DISPID id;
  std::u16string_view name;
  WORD kinds;  // DISPATCH_METHOD, DISPATCH_PROPERTYGET and/or DISPATCH_PROPERTYPUT
  HRESULT (*call)(Itf& self, const DispatchArgs& args, VARIANT* result);
};

// Ready-made callers for the common member shapes.
template <class Itf, HRESULT (Itf::*M)(BSTR*)>
HRESULT CallGetBstr(Itf& self, const DispatchArgs& a, VARIANT* r) {
  a.Expect(0);
  BSTR value = nullptr;
  const HRESULT hr = (self.*M)(&value);
  if (SUCCEEDED(hr)) SetResultBstr(r, value);
  return hr;
}
template <class Itf, HRESULT (Itf::*M)(BSTR)>
HRESULT CallPutBstr(Itf& self, const DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return (self.*M)(a.Bstr(0));
}
template <class Itf, HRESULT (Itf::*M)(std::int32_t*)>
HRESULT CallGetInt(Itf& self, const DispatchArgs& a, VARIANT* r) {
  a.Expect(0);
  std::int32_t value = 0;
  const HRESULT hr = (self.*M)(&value);
  if (SUCCEEDED(hr)) SetResultInt(r, value);
  return hr;
}
template <class Itf, HRESULT (Itf::*M)(std::int32_t)>
HRESULT CallPutInt(Itf& self, const DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return (self.*M)(a.Int(0));
}
template <class Itf, HRESULT (Itf::*M)(VARIANT_BOOL*)>
HRESULT CallGetBool(Itf& self, const DispatchArgs& a, VARIANT* r) {
  a.Expect(0);
  VARIANT_BOOL value = 0;
  const HRESULT hr = (self.*M)(&value);
  if (SUCCEEDED(hr)) SetResultBool(r, value);
  return hr;
}
template <class Itf, HRESULT (Itf::*M)(VARIANT_BOOL)>
HRESULT CallPutBool(Itf& self, const DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return (self.*M)(a.Bool(0));
}
template <class Itf, HRESULT (Itf::*M)()>
HRESULT CallMethod0(Itf& self, const DispatchArgs& a, VARIANT*) {
  a.Expect(0);
  return (self.*M)();
}
template <class Itf, class Sub, HRESULT (Itf::*M)(Sub**)>
HRESULT CallGetObject(Itf& self, const DispatchArgs& a, VARIANT* r) {
  a.Expect(0);
  Sub* value = nullptr;
  const HRESULT hr = (self.*M)(&value);
  if (SUCCEEDED(hr) && r != nullptr) {
    r->vt = VT_DISPATCH;
    r->pdispVal = value;  // Sub derives from IDispatch
  } else if (value != nullptr) {
    value->Release();
  }
  return hr;
}

/// Finds the member by name (ASCII letters compared without case); null when
/// absent.
template <class Itf>
const DispatchEntry<Itf>* FindDispatchName(std::span<const DispatchEntry<Itf>> table,
                                           std::u16string_view name) {
  auto fold = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
  for (const auto& e : table) {
    if (e.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = fold(e.name[i]) == fold(name[i]);
    if (same) return &e;
  }
  return nullptr;
}

/// Implements IDispatch of Itf from `Table()`, a static span of entries.
/// Invoke catches every exception (E_OUTOFMEMORY for bad_alloc).
template <class Itf, std::span<const DispatchEntry<Itf>> (*Table)()>
class DispatchImpl : public Itf {
 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (names == nullptr || ids == nullptr) return E_POINTER;
    return Guarded([&]() -> HRESULT {
      HRESULT hr = S_OK;
      for (UINT i = 0; i < count; ++i) {
        const auto* e = i == 0 && names[0] != nullptr
                            ? FindDispatchName(Table(), std::u16string_view(names[0]))
                            : nullptr;
        ids[i] = e != nullptr ? e->id : DISPID_UNKNOWN;
        if (e == nullptr) hr = DISP_E_UNKNOWNNAME;  // named arguments are not offered
      }
      return hr;
    });
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override {
    return Guarded([&]() -> HRESULT {
      if (result != nullptr) VariantInit(result);
      for (const auto& e : Table()) {
        if (e.id != id || (e.kinds & flags) == 0) continue;
        try {
          return e.call(*this, DispatchArgs(params), result);
        } catch (const DispatchArgError& bad) {
          return bad.code;
        }
      }
      return DISP_E_MEMBERNOTFOUND;
    });
  }
};

}  // namespace platform
