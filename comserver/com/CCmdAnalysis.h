// comserver/com/CCmdAnalysis.h - the CmdAnalysis object: identity, registration, lifetime.
//
// The kernel object creates one at its construction and keeps it for its
// life; the command language fills in its members.
#pragma once

#include <span>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Dispatch.h"

std::span<const platform::DispatchEntry<ICmdAnalysis>> CmdAnalysisDispatchTable();

class CCmdAnalysis : public platform::DispatchImpl<ICmdAnalysis, &CmdAnalysisDispatchTable>,
                     public platform::ComObjectRoot {
 public:
  void* GetInterface(REFIID riid);
};
