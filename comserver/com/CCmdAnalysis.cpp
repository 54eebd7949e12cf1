/*
 * Exposes the command analysis to COM callers, both through the interface and by name through the
 * dispatch table. All properties read or write one CommandAnalysis record. A caller puts
 * CmdString, calls AnalysisExecute and then reads the results, because putting a new text does not
 * by itself refresh them.
 */
#include "comserver/com/CCmdAnalysis.h"

#include "comserver/com/ComText.h"

namespace {

using A = ICmdAnalysis;
// A property's get and put share one id and differ in the flag, as CmdString does under id 1.
// Callers that bind late may hold on to an id, so existing numbers should stay as they are.
constexpr platform::DispatchEntry<ICmdAnalysis> kTable[] = {
    {1, u"CmdString", DISPATCH_PROPERTYGET, &platform::CallGetBstr<A, &A::get_CmdString>},
    {1, u"CmdString", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<A, &A::put_CmdString>},
    {2, u"NameClaimFig", DISPATCH_PROPERTYGET, &platform::CallGetInt<A, &A::get_NameClaimFig>},
    {3, u"WhatToDo", DISPATCH_PROPERTYGET, &platform::CallGetBstr<A, &A::get_WhatToDo>},
    {4, u"FormatNumber", DISPATCH_PROPERTYGET, &platform::CallGetInt<A, &A::get_FormatNumber>},
    {5, u"AnalysisExecute", DISPATCH_METHOD, &platform::CallMethod0<A, &A::AnalysisExecute>},
    {6, u"IsValid", DISPATCH_PROPERTYGET, &platform::CallGetBool<A, &A::get_IsValid>},
    {7, u"ClaimFigNumber", DISPATCH_PROPERTYGET, &platform::CallGetInt<A, &A::get_ClaimFigNumber>},
    {8, u"ParagraphNum", DISPATCH_PROPERTYGET, &platform::CallGetBstr<A, &A::get_ParagraphNum>},
};

// The analysis keeps every number within 32 bits, so nothing is cut here.
HRESULT IntOut(std::int64_t value, std::int32_t* out) {
  if (out == nullptr) return E_POINTER;
  *out = static_cast<std::int32_t>(value);
  return S_OK;
}

}  // namespace

std::span<const platform::DispatchEntry<ICmdAnalysis>> CmdAnalysisDispatchTable() { return kTable; }

void* CCmdAnalysis::GetInterface(REFIID riid) {
  // The three ids get the same pointer, as COM identity requires for IUnknown. The cast matters
  // because the class has a second base, and a bare this turned into void* need not point at the
  // interface part.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ICmdAnalysis)
    return static_cast<ICmdAnalysis*>(this);
  return nullptr;
}

HRESULT CCmdAnalysis::get_CmdString(BSTR* v) {
  // Text copies and the analysis run inside Guarded, since an exception must not cross a COM
  // boundary; the plain integer and Boolean getters have nothing that throws.
  return platform::Guarded([&] { return CopyOut(analysis_.CmdString, v); });
}
HRESULT CCmdAnalysis::put_CmdString(BSTR v) {
  return platform::Guarded([&] {
    analysis_.CmdString = platform::BstrToString(v);
    return S_OK;
  });
}
HRESULT CCmdAnalysis::get_NameClaimFig(std::int32_t* v) { return IntOut(analysis_.NameClaimFig, v); }
HRESULT CCmdAnalysis::get_WhatToDo(BSTR* v) {
  return platform::Guarded([&] { return CopyOut(analysis_.WhatToDo, v); });
}
HRESULT CCmdAnalysis::get_FormatNumber(std::int32_t* v) { return IntOut(analysis_.FormatNumber, v); }
// The leading :: on the inner call selects the free function; without it the name would find this
// member. S_OK says that the analysis ran, and whether the command is valid is read from IsValid.
HRESULT CCmdAnalysis::AnalysisExecute() {
  return platform::Guarded([&] {
    ::AnalysisExecute(analysis_);
    return S_OK;
  });
}
HRESULT CCmdAnalysis::get_IsValid(VARIANT_BOOL* v) {
  // VARIANT_TRUE is -1, so the bool is mapped explicitly instead of being cast to 1.
  if (v == nullptr) return E_POINTER;
  *v = analysis_.IsValid ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
HRESULT CCmdAnalysis::get_ClaimFigNumber(std::int32_t* v) { return IntOut(analysis_.ClaimFigNumber, v); }
HRESULT CCmdAnalysis::get_ParagraphNum(BSTR* v) {
  return platform::Guarded([&] { return CopyOut(analysis_.ParagraphNum, v); });
}
