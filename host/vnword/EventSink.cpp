/*
 * Receives events fired through IDispatch and hands them to a callback as decoded HostEvents.
 * Invoke drives the path: Decode finds the event's declaration by dispid, checks the arguments
 * against it and fills the event, which then goes to handler_. When decoding fails, onBadEvent_ is
 * told instead, and the caller gets the failure code. The reference count alone decides how long
 * the sink lives, so Invoke holds a reference of its own while callbacks run.
 */
#include "host/vnword/EventSink.h"

#include <new>

#include "kernel/api/VarnokeEvents.h"

platform::ComPtr<EventSink> EventSink::Create(const IID& eventIid, Handler handler,
                                              BadEventHandler onBadEvent) {
  // COM reference counting owns the object from here; the ComPtr holds the first reference.
  return platform::ComPtr<EventSink>(
      new EventSink(eventIid, std::move(handler), std::move(onBadEvent)));
}

HRESULT EventSink::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == iid_) {
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG EventSink::Release() {
  // The count is copied to a local because refs_ may no longer be read once the object is deleted.
  const ULONG left = --refs_;
  if (left == 0) delete this;  // COM reference counting owns the object
  return left;
}

HRESULT EventSink::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT EventSink::Decode(DISPID dispid, const DISPPARAMS* params, HostEvent& out) {
  const VarnokeEventInfo* info = FindVarnokeEvent(dispid);
  if (info == nullptr) return DISP_E_MEMBERNOTFOUND;
  const UINT count = params == nullptr ? 0 : params->cArgs;
  if (count != info->paramCount || (params != nullptr && params->cNamedArgs != 0) ||
      (count > 0 && params->rgvarg == nullptr)) {
    return DISP_E_BADPARAMCOUNT;
  }
  out.dispid = dispid;
  out.args.clear();
  for (UINT i = 0; i < count; ++i) {
    // IDispatch passes arguments last first: of three, the first declared one is rgvarg[2].
    const VARIANT& v = params->rgvarg[count - 1 - i];
    switch (info->params[i].type) {
      case EventParamType::Text:
        if (v.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
        out.args.emplace_back(platform::BstrToString(v.bstrVal));
        break;
      case EventParamType::Int32:
      case EventParamType::Boolean:
        if (v.vt == VT_I4) {
          out.args.emplace_back(v.lVal);
        } else if (v.vt == VT_I2) {
          out.args.emplace_back(static_cast<std::int32_t>(v.iVal));
        } else if (v.vt == VT_BOOL) {
          // VARIANT_TRUE is -1, so a true value is stored as -1, not 1; test for non-zero.
          out.args.emplace_back(static_cast<std::int32_t>(v.boolVal));
        } else {
          return DISP_E_TYPEMISMATCH;
        }
        break;
      case EventParamType::Float:
        if (v.vt != VT_R4) return DISP_E_TYPEMISMATCH;
        out.args.emplace_back(v.fltVal);
        break;
    }
  }
  return S_OK;
}

HRESULT EventSink::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO*, UINT*) {
  try {
    if (result != nullptr) VariantInit(result);
    HostEvent event;
    const HRESULT hr = Decode(dispid, params, event);
    // Taken before either callback runs: if one dropped the last outside reference, the
    // std::function being executed would be destroyed with the sink.
    platform::ComPtr<EventSink> keepAlive(this);  // the handlers may unadvise us
    if (FAILED(hr)) {
      if (onBadEvent_) onBadEvent_(dispid, hr);
      return hr;
    }
    return handler_(event);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}
