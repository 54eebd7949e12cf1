#include "comserver/com/CCmdAnalysis.h"

std::span<const platform::DispatchEntry<ICmdAnalysis>> CmdAnalysisDispatchTable() { return {}; }

void* CCmdAnalysis::GetInterface(REFIID riid) {
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ICmdAnalysis)
    return static_cast<ICmdAnalysis*>(this);
  return nullptr;
}
