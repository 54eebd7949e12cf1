// tests/support/UncountedEventSink.h - the IUnknown/IDispatch frame of a test-side event sink.
//
// A sink of _IVarnokeEvents that lives as a member or on the stack of its
// owner, so it keeps no reference count (AddRef and Release only answer) and
// offers no type information. Subclasses write Invoke. Used by the kernel
// harness and the activation fuzz target; it needs no test framework.
#pragma once

#include "kernel/api/VarnokeIds.h"
#include "platform/com/Unknown.h"

class UncountedEventSink : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID__IVarnokeEvents) {
      *ppv = static_cast<IDispatch*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

 protected:
  ~UncountedEventSink() = default;
};
