/*
 * Drives the shared COM analyser for callers that want plain C++ values: one function sets the
 * text and runs the analysis, the other copies the resulting properties into a CommandAnalysis.
 * Reading does not run an analysis, so it reports whatever the last one left in the object.
 */
#include "services/language/CmdAnalysisObject.h"

#include <new>
#include <string>

#include "platform/com/Bstr.h"

namespace {

// Only E_OUTOFMEMORY becomes an exception; after any other failure code the callers carry on with
// the value they hold.
void Check(HRESULT hr) {
  if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
}

std::u16string Text(ICmdAnalysis& o, HRESULT (ICmdAnalysis::*get)(BSTR*)) {
  platform::Bstr b;
  Check((o.*get)(b.Out()));
  return b.Str();
}

std::int64_t Number(ICmdAnalysis& o, HRESULT (ICmdAnalysis::*get)(std::int32_t*)) {
  std::int32_t v = 0;
  Check((o.*get)(&v));
  return v;
}

}  // namespace

bool AnalyseCommandText(ICmdAnalysis& object, std::u16string_view text) {
  platform::Bstr b(text);
  Check(object.put_CmdString(b.Get()));
  Check(object.AnalysisExecute());
  VARIANT_BOOL valid = 0;
  object.get_IsValid(&valid);
  // VARIANT_BOOL represents true as -1; starting from 0 makes an unwritten result count as not
  // valid.
  return valid == -1;
}

CommandAnalysis ReadCmdAnalysis(ICmdAnalysis& object) {
  CommandAnalysis a;
  a.CmdString = Text(object, &ICmdAnalysis::get_CmdString);
  a.NameClaimFig = Number(object, &ICmdAnalysis::get_NameClaimFig);
  a.ClaimFigNumber = Number(object, &ICmdAnalysis::get_ClaimFigNumber);
  a.WhatToDo = Text(object, &ICmdAnalysis::get_WhatToDo);
  a.FormatNumber = Number(object, &ICmdAnalysis::get_FormatNumber);
  a.ParagraphNum = Text(object, &ICmdAnalysis::get_ParagraphNum);
  VARIANT_BOOL valid = 0;
  object.get_IsValid(&valid);
  a.IsValid = valid == -1;
  return a;
}
