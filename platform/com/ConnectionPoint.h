// platform/com/ConnectionPoint.h - one connection point with its sink slots.
//
// Sinks are IDispatch references kept in slots; Unadvise empties a slot but
// keeps it, and Advise fills the first empty slot before growing the array.
// The cookie is the slot index + 1. The point lives inside its owner object
// and shares the owner's reference count.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"

namespace platform {

class ConnectionPoint final : public IConnectionPoint {
 public:
  /// `owner` and `container` outlive the point (they are the object that holds
  /// it); `eventIid` is the outgoing interface a sink must answer in QueryInterface.
  ConnectionPoint(IUnknown& owner, IConnectionPointContainer& container, const IID& eventIid)
      : owner_(owner), container_(container), iid_(eventIid) {}
  ConnectionPoint(const ConnectionPoint&) = delete;  // slots hold references
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppv) override;
  ULONG AddRef() override { return owner_.AddRef(); }
  ULONG Release() override { return owner_.Release(); }

  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** cpc) override;
  /// Stores the sink's event interface; CONNECT_E_CANNOTCONNECT when the sink
  /// does not answer it.
  HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
  /// Empties the slot; CONNECT_E_NOCONNECTION for an unknown or empty cookie.
  HRESULT Unadvise(DWORD cookie) override;
  HRESULT EnumConnections(IEnumConnections** e) override;

  [[nodiscard]] const IID& EventIid() const { return iid_; }
  /// Number of slots, empty ones included. A fire reads this once.
  [[nodiscard]] std::size_t SlotCount() const { return slots_.size(); }
  /// The sink in slot `i` (null for an empty or out-of-range slot); the
  /// caller adds its own reference before calling it.
  [[nodiscard]] IDispatch* Slot(std::size_t i) const {
    return i < slots_.size() ? slots_[i].Get() : nullptr;
  }
  /// Drops every sink (the owner's final release).
  void Clear() { slots_.clear(); }

 private:
  IUnknown& owner_;
  IConnectionPointContainer& container_;
  IID iid_;
  std::vector<ComPtr<IDispatch>> slots_;
};

}  // namespace platform
