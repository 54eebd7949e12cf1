// platform/com/Ole.h - OLE initialisation of a thread, and putting an object
// into its running state.
//
// A program that drives another by automation initialises OLE for its thread
// first (OleInitialize, a single-threaded apartment) and undoes it at the end
// (OleUninitialize); an object it created out of process is put into the
// running state with OleRun. Here nothing needs to be set up: the calls
// count the initialisations and answer as Windows does, and a test can make
// the initialisation fail.
#pragma once

#include "platform/com/Unknown.h"

/// S_OK for the first initialisation of the thread, S_FALSE for a further
/// one; E_FAIL while a failure is simulated. `reserved` must be null
/// (E_INVALIDARG otherwise).
HRESULT OleInitialize(void* reserved);
/// Undoes one successful OleInitialize; nothing when none is left.
void OleUninitialize();
/// S_OK for an object; E_INVALIDARG for null.
HRESULT OleRun(IUnknown* object);

namespace platform {

/// Makes every later OleInitialize fail (true) or succeed again (false).
void SimulateOleInitializeFailure(bool fail);
/// Successful initialisations not yet undone.
[[nodiscard]] int OleInitializeCount();

}  // namespace platform
