// platform/com/ClassFactory.h - the class object that creates ComObject<T>.
#pragma once

#include "platform/com/ObjectRoot.h"

namespace platform {

/// IClassFactory for T. Aggregation is not offered (CLASS_E_NOAGGREGATION):
/// no client of the server aggregates it. LockServer counts in the module lock.
template <class T>
class ClassFactory : public IClassFactory, public ComObjectRoot {
 public:
  void* GetInterface(REFIID riid) {
    if (riid == IID_IUnknown || riid == IID_IClassFactory) return static_cast<IClassFactory*>(this);
    return nullptr;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return ComObject<T>::CreateInstance(riid, ppv);
  }
  HRESULT LockServer(BOOL lock) override {
    if (lock) ModuleLock();
    else ModuleUnlock();
    return S_OK;
  }
};

/// A new class object for T, asked for `riid`.
template <class T>
HRESULT CreateClassFactory(REFIID riid, void** ppv) noexcept {
  return ComObject<ClassFactory<T>>::CreateInstance(riid, ppv);
}

}  // namespace platform
