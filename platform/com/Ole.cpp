/*
 * Keeps a plain count of OLE initialisations: the first gives S_OK, further ones S_FALSE. A
 * refused call leaves the count as it was, so it needs no OleUninitialize.
 */
#include "platform/com/Ole.h"

namespace {

int g_initialized = 0;
bool g_failInitialize = false;

}  // namespace

HRESULT OleInitialize(void* reserved) {
  if (reserved != nullptr) return E_INVALIDARG;
  if (g_failInitialize) return E_FAIL;
  return g_initialized++ == 0 ? S_OK : S_FALSE;
}

void OleUninitialize() {
  if (g_initialized > 0) --g_initialized;
}

HRESULT OleRun(IUnknown* object) { return object == nullptr ? E_INVALIDARG : S_OK; }

namespace platform {

void SimulateOleInitializeFailure(bool fail) { g_failInitialize = fail; }
int OleInitializeCount() { return g_initialized; }

}  // namespace platform
