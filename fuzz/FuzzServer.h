// fuzz/FuzzServer.h - the kernel object as the Word side creates it, for targets that drive it.
//
//   fuzzing::RegisterServerOnce();
//   platform::ComPtr<IVarnoke> varnoke = fuzzing::CreateKernelObject();
//   // or, with the Word side's sink advised for the object's life:
//   const fuzzing::FuzzKernel kernel(sink);
//   fuzzing::Put(*condition, &ICondition::put_WholeText, doc);
//
// Header-only: each target is one .cpp.
#pragma once

#include "comserver/com/ServerRegistration.h"
#include "fuzz/FuzzInput.h"
#include <string_view>

#include "kernel/api/VarnokeIds.h"
#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"

namespace fuzzing {

/// Registers the server's classes in this process, once.
inline void RegisterServerOnce() {
  static const bool registered = [] {
    for (const auto& c : ServerClasses()) {
      platform::ComPtr<IUnknown> factory;
      c.createFactory(IID_IUnknown, reinterpret_cast<void**>(factory.Out()));
      DWORD cookie = 0;
      CoRegisterClassObject(*c.clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    }
    return true;
  }();
  (void)registered;
}

/// A fresh kernel object through COM (the classes registered first); a
/// failure to create one ends the run as a broken promise.
inline platform::ComPtr<IVarnoke> CreateKernelObject() {
  RegisterServerOnce();
  platform::ComPtr<IVarnoke> varnoke;
  if (CoCreateInstance(CLSID_Varnoke, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke,
                       reinterpret_cast<void**>(varnoke.Out())) != S_OK) {
    Fail("the kernel object could not be created");
  }
  return varnoke;
}

/// CreateKernelObject with `sink` advised on the object's event connection
/// point, unadvised when it goes. Not copyable: it holds the connection's
/// cookie.
class FuzzKernel {
 public:
  explicit FuzzKernel(IDispatch* sink) : varnoke_(CreateKernelObject()) {
    platform::ComPtr<IConnectionPointContainer> cpc;
    varnoke_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out()));
    cpc->FindConnectionPoint(DIID__IVarnokeEvents, point_.Out());
    point_->Advise(sink, &cookie_);
  }
  ~FuzzKernel() {
    if (point_) point_->Unadvise(cookie_);
  }
  FuzzKernel(const FuzzKernel&) = delete;
  FuzzKernel& operator=(const FuzzKernel&) = delete;

  IVarnoke* operator->() const { return varnoke_.Get(); }
  IVarnoke& operator*() const { return *varnoke_.Get(); }

 private:
  platform::ComPtr<IVarnoke> varnoke_;
  platform::ComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
};

/// Sets one text of the condition as the Word side does.
inline void Put(ICondition& c, HRESULT (ICondition::*put)(BSTR), std::u16string_view text) {
  platform::Bstr b(text);
  (c.*put)(b.Get());
}

}  // namespace fuzzing
