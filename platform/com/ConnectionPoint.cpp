/*
 * Manages the event sinks of one owner object: Advise obtains a sink's event interface and stores
 * it in a slot, and Unadvise releases it by cookie. References to the point count on the owner, so
 * a client holding only the point keeps the whole object alive.
 */
#include "platform/com/ConnectionPoint.h"

#include "platform/com/ObjectRoot.h"

namespace platform {

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
    *ppv = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (iid == nullptr) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** cpc) {
  if (cpc == nullptr) return E_POINTER;
  container_.AddRef();
  *cpc = &container_;
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (cookie != nullptr) *cookie = 0;
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  return Guarded([&]() -> HRESULT {
    void* p = nullptr;
    if (FAILED(sink->QueryInterface(iid_, &p)) || p == nullptr) return CONNECT_E_CANNOTCONNECT;
    // Adopt takes over the reference QueryInterface returned; another AddRef would leak it. The
    // cast requires the event interface to derive from IDispatch.
    auto held = ComPtr<IDispatch>::Adopt(static_cast<IDispatch*>(p));
    std::size_t i = 0;
    while (i < slots_.size() && slots_[i]) ++i;
    if (i == slots_.size()) slots_.emplace_back();  // may throw: held releases the sink
    // With slots [A, empty, C] the new sink goes to index 1 and gets cookie 2, a number an earlier
    // sink may have had.
    slots_[i] = std::move(held);
    *cookie = static_cast<DWORD>(i + 1);
    return S_OK;
  });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  // Cookie 0 is tested first because cookie - 1 would wrap around.
  if (cookie == 0 || cookie > slots_.size() || !slots_[cookie - 1]) return CONNECT_E_NOCONNECTION;
  // Move out first: the sink's Release may re-enter this point.
  ComPtr<IDispatch> gone = std::move(slots_[cookie - 1]);
  return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** e) {
  if (e != nullptr) *e = nullptr;
  return E_NOTIMPL;
}

}  // namespace platform
