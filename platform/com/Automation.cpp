/*
 * Calls an automation object by member name through IDispatch, with arguments and results held in
 * owning VARIANTs. Put, Get and Call differ in the kind of access and the handling of the result;
 * all go through Invoke, which resolves the name with Id and passes the arguments on. GetText and
 * GetObject build on Get and check the type of what came back. Failures return as HRESULTs, except
 * that running out of memory for a string throws.
 */
#include "platform/com/Automation.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/com/Bstr.h"

OwnedVariant OwnedVariant::Text(std::u16string_view text) {
  OwnedVariant v;
  v.v_.bstrVal = platform::MakeBstr(text);
  v.v_.vt = VT_BSTR;
  return v;
}

OwnedVariant OwnedVariant::Text(std::u16string_view front, std::u16string_view back) {
  // With each part at most UINT32_MAX / 4 units, the sum fits 32 bits, and so does its size in
  // bytes (at most 2^32 - 4).
  if (front.size() > UINT32_MAX / 4 || back.size() > UINT32_MAX / 4) throw std::bad_alloc();
  OwnedVariant v;
  const auto length = static_cast<std::uint32_t>(front.size() + back.size());
  // A null source allocates the buffer without filling it, so both parts are copied straight in
  // and no joined temporary is needed.
  v.v_.bstrVal = SysAllocStringLen(nullptr, length);
  if (v.v_.bstrVal == nullptr) throw std::bad_alloc();
  // The type is set only after the allocation has succeeded, so the variant never claims a string
  // it does not have.
  v.v_.vt = VT_BSTR;
  std::copy(front.begin(), front.end(), v.v_.bstrVal);
  std::copy(back.begin(), back.end(), v.v_.bstrVal + front.size());
  return v;
}

OwnedVariant OwnedVariant::Int(std::int32_t value) {
  OwnedVariant v;
  v.v_.vt = VT_I4;
  v.v_.lVal = value;
  return v;
}

OwnedVariant OwnedVariant::Bool(bool value) {
  OwnedVariant v;
  v.v_.vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so a plain bool must not be stored directly.
  v.v_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

HRESULT AutomationObject::Id(std::u16string_view name, DISPID& id) {
  // Every access comes through here, so a wrapper without an object answers E_POINTER to all of
  // them.
  if (!object_) return E_POINTER;
  if (auto it = ids_.find(name); it != ids_.end()) {
    id = it->second;
    return S_OK;
  }
  // GetIDsOfNames needs a NUL-terminated name, which a view does not promise.
  const std::u16string key(name);
  LPCOLESTR names[] = {key.c_str()};
  const HRESULT hr = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // Only names that were found are remembered; a failed one is asked for again next time.
  ids_.emplace(key, id);
  return S_OK;
}

HRESULT AutomationObject::Invoke(std::u16string_view name, WORD kind,
                                 std::vector<OwnedVariant>& args, bool namedPut, VARIANT* out) {
  DISPID id = 0;
  if (const HRESULT hr = Id(name, id); FAILED(hr)) return hr;
  // DISPPARAMS wants the arguments last to first; the VARIANTs are moved there
  // and cleared afterwards by their owners.
  std::vector<VARIANT> reversed;
  reversed.reserve(args.size());
  // These are shallow copies that share strings and pointers with `args`. So `args` must outlive
  // the call, and `reversed` must not be cleared, or the contents would be freed twice.
  for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(it->Get());
  // A property put must name its value argument DISPID_PROPERTYPUT; other calls pass no named
  // argument.
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), namedPut ? &putId : nullptr,
                    static_cast<UINT>(reversed.size()), namedPut ? 1u : 0u};
  return object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, out, nullptr, nullptr);
}

HRESULT AutomationObject::Put(std::u16string_view name, OwnedVariant value) {
  std::vector<OwnedVariant> args;
  args.push_back(std::move(value));
  return Invoke(name, DISPATCH_PROPERTYPUT, args, true, nullptr);
}

HRESULT AutomationObject::Get(std::u16string_view name, OwnedVariant& out) {
  return Get(name, {}, out);
}

HRESULT AutomationObject::Get(std::u16string_view name, std::vector<OwnedVariant> args,
                              OwnedVariant& out) {
  // Invoke overwrites the result without freeing it, so the old content is released first. A
  // failed call therefore loses the previous value too.
  VariantClear(&out.Get());
  return Invoke(name, DISPATCH_PROPERTYGET, args, false, &out.Get());
}

HRESULT AutomationObject::Call(std::u16string_view name, std::vector<OwnedVariant> args,
                               OwnedVariant* out) {
  // Receives a result the caller does not want, so that it is still released.
  OwnedVariant ignored;
  VARIANT* result = out != nullptr ? &out->Get() : &ignored.Get();
  VariantClear(result);
  return Invoke(name, DISPATCH_METHOD, args, false, result);
}

HRESULT AutomationObject::GetText(std::u16string_view name, std::u16string& out,
                                  std::vector<OwnedVariant> args) {
  OwnedVariant v;
  const HRESULT hr = Get(name, std::move(args), v);
  if (FAILED(hr)) return hr;
  if (v.Get().vt == VT_EMPTY) {
    out.clear();
    return S_OK;
  }
  // Nothing is converted: a number gives DISP_E_TYPEMISMATCH and leaves `out` as it was, while
  // VT_EMPTY above counts as "".
  if (v.Get().vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
  out = platform::BstrToString(v.Get().bstrVal);
  return S_OK;
}

HRESULT AutomationObject::GetObject(std::u16string_view name, AutomationObject& out) {
  OwnedVariant v;
  const HRESULT hr = Get(name, v);
  if (FAILED(hr)) return hr;
  // A null object pointer is reported as a type mismatch, so success means `out` holds an object.
  if (v.Get().vt != VT_DISPATCH || v.Get().pdispVal == nullptr) return DISP_E_TYPEMISMATCH;
  out = AutomationObject(platform::ComPtr<IDispatch>(v.Get().pdispVal));
  return S_OK;
}
