/*
 * Keeps the open objects in one map keyed by a counter that closing never turns back, so a closed
 * handle's value finds nothing afterwards.
 */
#include "platform/os/Handles.h"

#include <map>

namespace platform {
namespace {

struct HandleTable {
  std::map<std::uintptr_t, std::unique_ptr<KernelObject>> objects;
  std::uintptr_t next = 4;  // handle values are multiples of 4, as on Windows
};

HandleTable& Table() {
  // Built on first use, so static initialisers elsewhere can already add objects.
  static HandleTable table;
  return table;
}

}  // namespace

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object) {
  HandleTable& t = Table();
  // The first two objects get 4 and 8; after 4 is closed, the next still gets 12.
  const std::uintptr_t key = t.next;
  t.next += 4;
  t.objects.emplace(key, std::move(object));
  return reinterpret_cast<HANDLE>(key);
}

KernelObject* FindKernelObject(HANDLE handle) {
  const auto it = Table().objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == Table().objects.end() ? nullptr : it->second.get();
}

std::size_t OpenHandleCount() { return Table().objects.size(); }

}  // namespace platform

BOOL CloseHandle(HANDLE handle) {
  auto& objects = platform::Table().objects;
  const auto it = objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == objects.end()) return FALSE;
  // A destructor that itself calls CloseHandle runs on return, when the iterator is no longer
  // needed.
  auto gone = std::move(it->second);  // destroyed after the table is consistent
  objects.erase(it);
  return TRUE;
}
