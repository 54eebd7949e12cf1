// comserver/com/CCmdAnalysis.h - the CmdAnalysis object: the command language behind ICmdAnalysis.
//
// The kernel object creates one at its construction and keeps it for its
// life, so its properties survive from one command to the next; the analysis
// itself is services/language (AnalysisExecute), which this class wraps.
#pragma once

#include <span>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Dispatch.h"
#include "services/language/CommandAnalysis.h"

std::span<const platform::DispatchEntry<ICmdAnalysis>> CmdAnalysisDispatchTable();

/// Implements ICmdAnalysis (see there) over one CommandAnalysis record.
class CCmdAnalysis : public platform::DispatchImpl<ICmdAnalysis, &CmdAnalysisDispatchTable>,
                     public platform::ComObjectRoot {
 public:
  void* GetInterface(REFIID riid);

  HRESULT get_CmdString(BSTR* value) override;
  HRESULT put_CmdString(BSTR value) override;
  HRESULT get_NameClaimFig(std::int32_t* value) override;
  HRESULT get_WhatToDo(BSTR* value) override;
  HRESULT get_FormatNumber(std::int32_t* value) override;
  HRESULT AnalysisExecute() override;
  HRESULT get_IsValid(VARIANT_BOOL* value) override;
  HRESULT get_ClaimFigNumber(std::int32_t* value) override;
  HRESULT get_ParagraphNum(BSTR* value) override;

 private:
  CommandAnalysis analysis_;
};
