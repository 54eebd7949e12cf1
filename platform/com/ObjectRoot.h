// platform/com/ObjectRoot.h - reference-counted COM objects and the module lock.
//
// A class of the server derives from its interfaces, implements
// `void* GetInterface(REFIID)` (the pointer for an interface it exposes, null
// otherwise) and optionally `HRESULT FinalConstruct()` / `void FinalRelease()`.
// ComObject<T> adds the IUnknown members and ties the object's life to the
// module's object count, which DllCanUnloadNow reads. All objects live on one
// thread (the apartment model): nothing here locks.
#pragma once

#include <exception>
#include <new>
#include <utility>

#include "platform/com/Unknown.h"

namespace platform {

/// Live objects plus LockServer locks of this module. Zero means the module
/// may be unloaded.
[[nodiscard]] long ModuleLockCount();
void ModuleLock();
void ModuleUnlock();

/// Runs a COM method body and turns any exception into an HRESULT:
/// std::bad_alloc gives E_OUTOFMEMORY, anything else E_UNEXPECTED. Nothing
/// unwinds into the caller.
template <class F>
HRESULT Guarded(F&& body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

/// Base with the default hooks, for classes that need neither.
class ComObjectRoot {
 public:
  HRESULT FinalConstruct() { return S_OK; }
  void FinalRelease() {}
};

/// The creatable form of T. Destroyed by the Release that drops the count to
/// zero; T's FinalRelease runs first.
template <class T>
class ComObject final : public T {
 public:
  ComObject() { ModuleLock(); }
  ~ComObject() { ModuleUnlock(); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    void* p = this->GetInterface(riid);
    *ppv = p;
    if (p == nullptr) return E_NOINTERFACE;
    ++refs_;
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) {
      refs_ = 1;  // guards against a re-entrant release from FinalRelease
      this->FinalRelease();
      delete this;
    }
    return left;
  }

  /// Creates the object, runs FinalConstruct and asks it for `riid`. On any
  /// failure nothing is left alive and *ppv is null.
  static HRESULT CreateInstance(REFIID riid, void** ppv) noexcept {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    return Guarded([&]() -> HRESULT {
      ComObject* obj = new ComObject();  // owned by its reference count
      obj->refs_ = 1;                    // kept alive through FinalConstruct
      HRESULT hr = Guarded([&] { return obj->FinalConstruct(); });
      if (FAILED(hr)) {
        delete obj;  // FinalConstruct released what it had made
        return hr;
      }
      hr = obj->QueryInterface(riid, ppv);
      obj->Release();
      return hr;
    });
  }

 private:
  ULONG refs_ = 0;
};

}  // namespace platform
