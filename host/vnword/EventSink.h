// host/vnword/EventSink.h - the Word side's sink of _IVarnokeEvents.
//
// A plain IDispatch that answers the event interface's IID (learnt from the
// kernel object at run time), decodes each Invoke into a HostEvent in declared
// order and hands it to the handler before Invoke returns, so the handler
// carries the event out completely while the kernel waits in its fire. The
// handler's result is Invoke's: a failure tells the kernel that the Word side
// could not carry the event out.
// Reference-counted on its own (it does not count as an object of the kernel's
// module); create it with EventSink::Create.
#pragma once

#include <atomic>
#include <functional>

#include "host/vnword/HostEvent.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"

class EventSink final : public IDispatch {
 public:
  /// Carries the event out; S_OK, or a failure (DISP_E_EXCEPTION, as a macro
  /// that raised an error) when it could not.
  using Handler = std::function<HRESULT(const HostEvent&)>;
  /// Told about a fire that could not be decoded (dispid and Decode's result).
  using BadEventHandler = std::function<void(DISPID, HRESULT)>;

  /// A sink with one reference held by the returned pointer.
  [[nodiscard]] static platform::ComPtr<EventSink> Create(const IID& eventIid, Handler handler,
                                                          BadEventHandler onBadEvent = {});

  /// Decodes the arguments of the event dispid from params into declared order.
  /// Texts accept VT_BSTR (a null BSTR is the empty text); Int and Bool accept
  /// VT_I4, VT_I2 and VT_BOOL; Float VT_R4. Returns S_OK, or
  /// DISP_E_MEMBERNOTFOUND for a dispid the interface does not declare,
  /// DISP_E_BADPARAMCOUNT for a wrong count or named arguments,
  /// DISP_E_TYPEMISMATCH for a VARIANT of another type; out is then unusable.
  static HRESULT Decode(DISPID dispid, const DISPPARAMS* params, HostEvent& out);

  HRESULT QueryInterface(REFIID riid, void** ppv) override;
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  /// Decodes and runs the handler and returns its result; the handler's
  /// exceptions end as E_OUTOFMEMORY (allocation) or E_UNEXPECTED and never
  /// reach the kernel.
  HRESULT Invoke(DISPID dispid, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) override;

 private:
  EventSink(const IID& eventIid, Handler handler, BadEventHandler onBadEvent)
      : iid_(eventIid), handler_(std::move(handler)), onBadEvent_(std::move(onBadEvent)) {}
  ~EventSink() = default;

  IID iid_;
  Handler handler_;
  BadEventHandler onBadEvent_;
  std::atomic<ULONG> refs_{0};
};
