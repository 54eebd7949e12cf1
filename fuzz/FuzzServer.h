// fuzz/FuzzServer.h - the kernel object as the Word side creates it, for targets that drive it.
//
//   fuzzing::RegisterServerOnce();
//   platform::ComPtr<IVarnoke> varnoke = fuzzing::CreateKernelObject();
//
// Header-only: each target is one .cpp.
#pragma once

#include "comserver/com/ServerRegistration.h"
#include "fuzz/FuzzInput.h"
#include "kernel/api/VarnokeInterfaces.h"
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

}  // namespace fuzzing
