// kernel/api/VarnokeInterfaces.h - the dual interfaces of the server's classes.
//
// IVarnoke (the kernel object), ICondition (the input texts of a call), IResult
// (its output), IMPattern (the pattern set) and ICmdAnalysis (the command
// analyser). Each member's dispid is given with it; the same members answer
// IDispatch::Invoke. Every member returns S_OK unless noted; the only failure
// is E_OUTOFMEMORY when a text cannot be copied, and an out BSTR then stays
// null. Getters of texts return a new BSTR the caller frees; putters copy.
// Object getters return the object with a reference added for the caller.
// Create the kernel object with
//   CLSID clsid; CLSIDFromProgID(u"VNDLL.Varnoke", &clsid);
//   CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke, (void**)&p);
// and advise a sink for DIID__IVarnokeEvents on its connection point.
#pragma once

#include <cstdint>

#include "kernel/api/VarnokeIds.h"
#include "kernel/api/MPatternProperties.h"
#include "platform/com/Unknown.h"

/// The pattern set. Each property has get_Name (a copy of the stored text,
/// full length; null when nothing was ever stored there) and put_Name (stores
/// the text up to its first NUL; a null BSTR stores ""; nothing is checked or
/// recomposed). The property with dispid d answers Invoke at d.
struct IMPattern : IDispatch {
#define VN_DECLARE(name, id)                    \
  virtual HRESULT get_##name(BSTR* value) = 0; \
  virtual HRESULT put_##name(BSTR value) = 0;
  VN_MPATTERN_PROPERTIES(VN_DECLARE)
#undef VN_DECLARE
  /// dispid 0x1d: builds the composed properties from the others.
  virtual HRESULT PatternInit() = 0;
  /// dispid 0x2c: stores the built-in base patterns again.
  virtual HRESULT PatternInit_EDE() = 0;

 protected:
  ~IMPattern() = default;
};
inline constexpr DISPID DISPID_PatternInit = 0x1d;
inline constexpr DISPID DISPID_PatternInit_EDE = 0x2c;

/// The command analyser: one typed command to a command code and its
/// parameters. Put CmdString, call AnalysisExecute, read IsValid, then the
/// properties that the command's family defines; an analysis changes only the
/// properties its stage sets (a rejected text only IsValid), so the others
/// keep the values of an earlier command. The numbers always fit 32 bits: a
/// text naming a larger one is not valid.
struct ICmdAnalysis : IDispatch {
  /// dispid 1: the command text; put stores a copy (a null BSTR stores "").
  virtual HRESULT get_CmdString(BSTR* value) = 0;
  virtual HRESULT put_CmdString(BSTR value) = 0;
  /// dispid 2: the command code (0 before any analysis).
  virtual HRESULT get_NameClaimFig(std::int32_t* value) = 0;
  /// dispid 3: the action letter of a claim or figure command, or "WhatToDoUnknown".
  virtual HRESULT get_WhatToDo(BSTR* value) = 0;
  /// dispid 4: the format number after the action "f"; -1 when the action has none.
  virtual HRESULT get_FormatNumber(std::int32_t* value) = 0;
  /// dispid 5: analyses CmdString.
  virtual HRESULT AnalysisExecute() = 0;
  /// dispid 6: -1 when the last analysis understood the command, else 0.
  virtual HRESULT get_IsValid(VARIANT_BOOL* value) = 0;
  /// dispid 7: claim, figure or ordinal number; -1 when the command names none.
  virtual HRESULT get_ClaimFigNumber(std::int32_t* value) = 0;
  /// dispid 8: the four digits of a paragraph command, as typed.
  virtual HRESULT get_ParagraphNum(BSTR* value) = 0;

 protected:
  ~ICmdAnalysis() = default;
};

/// The five texts around the selection, filled by the Word side before a call.
struct ICondition : IDispatch {
  /// dispid 1: the document text after the end of the selection.
  virtual HRESULT get_SelEndRight(BSTR* value) = 0;
  /// Stores the text without any U+0007 (as do the puts of 2, 3 and 5).
  virtual HRESULT put_SelEndRight(BSTR value) = 0;
  /// dispid 2: the text from the start of the document to the end of the selection.
  virtual HRESULT get_SelEndLeft(BSTR* value) = 0;
  virtual HRESULT put_SelEndLeft(BSTR value) = 0;
  /// dispid 3: the whole document text.
  virtual HRESULT get_WholeText(BSTR* value) = 0;
  virtual HRESULT put_WholeText(BSTR value) = 0;
  /// dispid 4: the active document's name; stored unchanged.
  virtual HRESULT get_DocumentName(BSTR* value) = 0;
  virtual HRESULT put_DocumentName(BSTR value) = 0;
  /// dispid 5: the selected text.
  virtual HRESULT get_SelText(BSTR* value) = 0;
  virtual HRESULT put_SelText(BSTR value) = 0;

 protected:
  ~ICondition() = default;
};

/// The output of a call, read by the Word side afterwards.
struct IResult : IDispatch {
  /// dispid 1.
  virtual HRESULT get_DebugLog(BSTR* value) = 0;
  virtual HRESULT put_DebugLog(BSTR value) = 0;
  /// dispid 2: empties RecognizedStr and DebugLog only.
  virtual HRESULT ResultReset() = 0;
  /// dispid 3: the status text of the last operation.
  virtual HRESULT get_StatusBar(BSTR* value) = 0;
  virtual HRESULT put_StatusBar(BSTR value) = 0;
  /// dispid 4: appends to StatusBar.
  virtual HRESULT StatusBarAdd(BSTR addString) = 0;
  /// dispid 5: the text the Word side types over the selection when DriveType is 1, 2 or 3.
  virtual HRESULT get_RecognizedStr(BSTR* value) = 0;
  virtual HRESULT put_RecognizedStr(BSTR value) = 0;
  /// dispid 8: kind of the last drive's result (0 none, 1, 2, 3).
  virtual HRESULT get_DriveType(std::int32_t* value) = 0;
  virtual HRESULT put_DriveType(std::int32_t value) = 0;
  /// dispid 9: the serialised menu. Items are separated by MenuStringSplit;
  /// each item is the nine CR-ended lines MenuID=, DependMenuID=, PopUp=,
  /// Caption=, ToDo=, Parameter=, Enabled=, BeginGroup=, Checked=.
  virtual HRESULT get_MenuString(BSTR* value) = 0;
  /// dispid 10: appends one item (the separator first unless MenuString is
  /// empty). A flag is written "1" only for VARIANT_TRUE (-1). A CR in a text
  /// becomes a blank and an item separator inside a text is broken (its first
  /// backslash becomes U+FF3C), so no text can add a line or an item.
  virtual HRESULT MenuStringAdd(std::int32_t menuId, std::int32_t dependMenuId, VARIANT_BOOL popUp,
                                BSTR caption, BSTR toDo, BSTR parameter, VARIANT_BOOL enabled,
                                VARIANT_BOOL beginGroup, VARIANT_BOOL checked) = 0;
  /// dispid 11: empties MenuString.
  virtual HRESULT MenuStringReset() = 0;
  /// dispid 12: the item separator "\~+:+|\".
  virtual HRESULT get_MenuStringSplit(BSTR* value) = 0;

 protected:
  ~IResult() = default;
};

/// The kernel object.
struct IVarnoke : IDispatch {
  virtual HRESULT get_MPattern(IMPattern** value) = 0;          // 2
  virtual HRESULT get_Condition(ICondition** value) = 0;        // 3
  virtual HRESULT put_RegistryKey(BSTR value) = 0;              // 4
  virtual HRESULT get_Result(IResult** value) = 0;              // 5
  virtual HRESULT get_CmdAnalysis(ICmdAnalysis** value) = 0;    // 6
  /// 7: runs drive code 101 to 106; an unknown code does nothing.
  virtual HRESULT VarnokeKernel(std::int32_t driveCode) = 0;
  /// 8: carries out a picked menu item's Parameter text.
  virtual HRESULT Varnoke_HandleAfterSelect(BSTR prm) = 0;
  virtual HRESULT ClaimFigNewInfo(BSTR caption, std::int32_t num) = 0;  // 9
  virtual HRESULT FindChoices(BSTR choicesStr) = 0;                     // 10
  virtual HRESULT put_PopUpPosX(std::int32_t value) = 0;                // 11
  virtual HRESULT put_PopUpPosY(std::int32_t value) = 0;                // 12
  virtual HRESULT PatternModifyByReg() = 0;                             // 13
  virtual HRESULT get_IsFugouhyou(VARIANT_BOOL* value) = 0;             // 14
  virtual HRESULT put_IsFugouhyou(VARIANT_BOOL value) = 0;
  /// 15: the product version followed by " (64bit)".
  virtual HRESULT get_Version(BSTR* value) = 0;
  virtual HRESULT put_DotFolder(BSTR value) = 0;                        // 16
  virtual HRESULT put_DocFolder(BSTR value) = 0;                        // 17
  virtual HRESULT put_DocName(BSTR value) = 0;                          // 18
  virtual HRESULT put_DelTextHidden(VARIANT_BOOL value) = 0;            // 19
  virtual HRESULT RevTraceReset() = 0;                                  // 20
  virtual HRESULT RevTrace(std::int32_t revType, std::int32_t rangeStart,
                           std::int32_t rangeEnd) = 0;                  // 21
  virtual HRESULT PageLog(std::int32_t fromPage, std::int32_t toPage) = 0;  // 22
  virtual HRESULT PagePrint(BSTR prm, std::int32_t totalPage) = 0;          // 23
  /// 24: the template macro the Word side runs after the call ("" for none).
  virtual HRESULT get_NextCommand(BSTR* value) = 0;
  virtual HRESULT DeleteRevisionConvert() = 0;                          // 25
  virtual HRESULT put_WordVersion(std::int32_t value) = 0;              // 26
  virtual HRESULT HtmlCreate(BSTR htmlSource, std::int32_t htmlType,
                             VARIANT_BOOL withFugouXml) = 0;            // 27
  /// 28: does nothing.
  virtual HRESULT CreatePctE(BSTR htmlSource) = 0;

 protected:
  ~IVarnoke() = default;
};
