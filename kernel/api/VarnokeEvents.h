// kernel/api/VarnokeEvents.h - the outgoing interface _IVarnokeEvents.
//
// Every document edit the kernel asks of the Word side is one of these events,
// fired through IDispatch::Invoke on the advised sink with DISPATCH_METHOD.
// The table gives each event's dispid, name and declared parameters, so a
// sink can decode DISPPARAMS (arguments arrive in reverse order; VARIANT_BOOL
// parameters arrive as VT_I2, any non-zero value meaning true).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/com/Variant.h"

/// Dispids of _IVarnokeEvents.
enum VarnokeEventDispid : DISPID {
  // Numbering starts at 1 and runs without gaps, because FindVarnokeEvent turns a dispid into a
  // table index by subtracting 1. In Automation 0 stands for an object's default member
  // (DISPID_VALUE) and negative values are reserved, so neither is used for an event.
  DISPID_SelectionExpand = 1,
  DISPID_StatusBarOut = 2,
  DISPID_TypeText = 3,
  DISPID_TypeTextWithHighLight = 4,
  DISPID_HighLight = 5,
  DISPID_MsgOut = 6,
  DISPID_MsgOutWithTitle = 7,
  DISPID_FTDocAdd = 8,
  DISPID_FTOutputTitle = 9,
  DISPID_FTFinish = 10,
  // Entry 10 of the table, with seven parameters. A sink reads Elm, the second one, at index 7 - 1
  // - 1 = 5 of the reversed arguments.
  DISPID_FTTypeText = 11,
  DISPID_FTTypeTextSec = 12,
  DISPID_ScreenUpdate = 13,
  DISPID_FindWindow = 14,
  DISPID_SuperSubScriptAutoSet = 15,
  DISPID_SelectionHome = 16,
  DISPID_SelectionEnd = 17,
  DISPID_HandleAfterSelectExecute = 18,
  DISPID_DebugPrint = 19,
  DISPID_HLDelete = 20,
  DISPID_RevOptSetInsertText = 21,
  DISPID_RevOptSetDeletedText = 22,
  // The event with the most parameters, eight, which is what sets the size of
  // VarnokeEventInfo::params.
  DISPID_DocFmtSet = 23,
  DISPID_DelTextHidden = 24,
  DISPID_RevDelModify = 25,
  DISPID_PrintDialog = 26,
  DISPID_RevDelHiddenOff = 27,
  DISPID_LogStringOut = 28,
  DISPID_CTDocAdd = 29,
  DISPID_TypeDocTitle = 30,
  DISPID_CTAddTable = 31,
  DISPID_CTTypeInTable = 32,
  DISPID_CTTypeText = 33,
  DISPID_CTTypeTextTree = 34,
  DISPID_CTTypeTextRevTree = 35,
  // Has the same parameter types as DISPID_ReplaceWithRev, so a sink that confuses the two decodes
  // the arguments without any type error.
  DISPID_SuperSubScript = 36,
  DISPID_ReplaceWithRev = 37,
  DISPID_DocAdd = 38,
  DISPID_PCTPageSet = 39,
  DISPID_StyleSet = 40,
  DISPID_TypeDelete = 41,
  DISPID_TypeBackSpace = 42,
  DISPID_DebugStop = 43,
  DISPID_FigInsert = 44,
  DISPID_PrintView = 45,
  DISPID_PageNumAdd = 46,
  DISPID_FigHeaderTextBoxInsert = 47,
  DISPID_NormalStyleSet = 48,
  DISPID_PasteText = 49,
  DISPID_DocumentCloseOpen = 50,
  DISPID_InfoWindow = 51,
  DISPID_UndoRecordStart = 52,
  DISPID_UndoRecordEnd = 53,
  DISPID_CommentListDoc = 54,
  DISPID_DeleteAllComment = 55,
  DISPID_TrackRevisionsToggle = 56,
  DISPID_HiddenTextVisibleToggle = 57,
  DISPID_CloneSaveAcceptAllRevisions = 58,
  DISPID_ToggleBookmarkToCurrentPos = 59,
  DISPID_DeleteAllBookmark = 60,
  DISPID_JumpToBookmark = 61,
  // A further event takes 63 here, a new last row in kVarnokeEvents and a larger array size there.
  // A row without the larger size does not compile, but a larger size without the row does: the
  // extra entry is then zero-filled and the lookup returns it for 63.
  DISPID_SaveAsPdf = 62,
};

/// Declared type of one event parameter and the VARIANT type it is sent as.
enum class EventParamType : char {
  // The enumerators have letter values, so the zero of an unused parameter slot equals none of
  // them. A null BSTR is a possible value and counts as an empty string by COM convention.
  Text = 'B',     // BSTR, sent as VT_BSTR
  Int32 = 'I',    // sent as VT_I4
  // Single precision, matching the `float` parameters of the fires; a sink reads the fltVal
  // member, not dblVal.
  Float = 'F',    // sent as VT_R4
  // The variant type is not VT_BOOL, so a sink that checks for VT_BOOL rejects the argument. Test
  // the value against zero rather than against VARIANT_TRUE, since a caller's 1 arrives as 1 and
  // not as -1.
  Boolean = 'V',  // VARIANT_BOOL, sent as VT_I2
};

// One declared parameter. The table fills `name` from string literals, which live as long as the
// program, so the view may be kept without a copy.
struct VarnokeEventParam {
  EventParamType type;
  std::string_view name;
};

// One row of the table, with the parameters in declared order. As arguments arrive reversed,
// params[i] describes the argument at index paramCount - 1 - i. For CTTypeInTable with its four
// parameters, Str1 is at index 3 and ExitTable at index 0.
struct VarnokeEventInfo {
  // Repeats the row's position plus 1. FindVarnokeEvent goes by position and does not compare this
  // field, so a row put in the wrong place would be returned for another event's dispid.
  DISPID dispid;
  // The bare event name, without the DISPID_ prefix of the enumerator or the Fire_ prefix of the
  // method.
  std::string_view name;
  // Slots from paramCount on are value-initialised, with a zero type and an empty name. A ninth
  // parameter needs a larger array.
  std::array<VarnokeEventParam, 8> params;  // the first `paramCount` are used
  // Written by hand in each row and not derived from the list before it, so change both together.
  // Too small a count hides the last parameters and shifts the reversed index of the others; too
  // large a count exposes blank slots.
  unsigned paramCount;
};

/// All 62 events in dispid order (entry i has dispid i + 1).
inline constexpr std::array<VarnokeEventInfo, 62> kVarnokeEvents{{
    {1, "SelectionExpand", {{{EventParamType::Int32, "StartExpand"}, {EventParamType::Int32, "EndPosition"}}}, 2},
    {2, "StatusBarOut", {{{EventParamType::Text, "bstrStatusBarContent"}, {EventParamType::Boolean, "ForceStatusBar"}}}, 2},
    {3, "TypeText", {{{EventParamType::Text, "bstrTypeTextString"}}}, 1},
    {4, "TypeTextWithHighLight", {{{EventParamType::Text, "bstrTypeTextString"}, {EventParamType::Int32, "HighLight"}}}, 2},
    {5, "HighLight", {{{EventParamType::Int32, "HighLight"}}}, 1},
    {6, "MsgOut", {{{EventParamType::Text, "Msg"}}}, 1},
    {7, "MsgOutWithTitle", {{{EventParamType::Text, "Msg"}, {EventParamType::Text, "Title"}}}, 2},
    {8, "FTDocAdd", {{{EventParamType::Text, "SourceDocName"}}}, 1},
    {9, "FTOutputTitle", {{{EventParamType::Text, "Title"}}}, 1},
    {10, "FTFinish", {{{EventParamType::Text, "SearchCorrespond"}}}, 1},
    {11, "FTTypeText", {{{EventParamType::Text, "EFLeft"}, {EventParamType::Text, "Elm"}, {EventParamType::Text, "Fugou"}, {EventParamType::Text, "EFRight"}, {EventParamType::Int32, "HighLight"}, {EventParamType::Int32, "ShijigoCheckHighLightLen"}, {EventParamType::Boolean, "RightAlign"}}}, 7},
    {12, "FTTypeTextSec", {{{EventParamType::Text, "SectionString"}}}, 1},
    {13, "ScreenUpdate", {{{EventParamType::Boolean, "Update"}}}, 1},
    {14, "FindWindow", {{{EventParamType::Text, "FindStr"}, {EventParamType::Boolean, "Go"}}}, 2},
    {15, "SuperSubScriptAutoSet", {{{EventParamType::Text, "InputString"}, {EventParamType::Text, "SBarIfSet"}}}, 2},
    {16, "SelectionHome", {{}}, 0},
    {17, "SelectionEnd", {{}}, 0},
    {18, "HandleAfterSelectExecute", {{{EventParamType::Text, "PrmsStr"}}}, 1},
    {19, "DebugPrint", {{{EventParamType::Text, "PrintString"}}}, 1},
    {20, "HLDelete", {{{EventParamType::Boolean, "SelectionOnly"}, {EventParamType::Boolean, "Confirm"}, {EventParamType::Text, "ConfirmMsg"}}}, 3},
    {21, "RevOptSetInsertText", {{{EventParamType::Int32, "InsTxtMark"}, {EventParamType::Int32, "InsTxtColor"}}}, 2},
    {22, "RevOptSetDeletedText", {{{EventParamType::Int32, "DelTxtMark"}, {EventParamType::Int32, "DelTxtColor"}, {EventParamType::Boolean, "WithBaloon"}}}, 3},
    {23, "DocFmtSet", {{{EventParamType::Float, "TopMg"}, {EventParamType::Float, "BottomMg"}, {EventParamType::Float, "LeftMg"}, {EventParamType::Float, "RightMg"}, {EventParamType::Float, "HeaderDist"}, {EventParamType::Float, "FooterDist"}, {EventParamType::Int32, "LayOutMode"}, {EventParamType::Float, "LineSpace"}}}, 8},
    {24, "DelTextHidden", {{{EventParamType::Int32, "Measure"}}}, 1},
    {25, "RevDelModify", {{{EventParamType::Boolean, "NormalModify"}}}, 1},
    {26, "PrintDialog", {{{EventParamType::Text, "PrintPage"}}}, 1},
    {27, "RevDelHiddenOff", {{}}, 0},
    {28, "LogStringOut", {{}}, 0},
    {29, "CTDocAdd", {{}}, 0},
    {30, "TypeDocTitle", {{{EventParamType::Text, "Title"}, {EventParamType::Text, "SourceDocName"}}}, 2},
    {31, "CTAddTable", {{{EventParamType::Int32, "LineCount"}}}, 1},
    {32, "CTTypeInTable", {{{EventParamType::Text, "Str1"}, {EventParamType::Text, "Str2"}, {EventParamType::Text, "Str3"}, {EventParamType::Boolean, "ExitTable"}}}, 4},
    {33, "CTTypeText", {{{EventParamType::Text, "TypeString"}}}, 1},
    {34, "CTTypeTextTree", {{{EventParamType::Text, "TypeString"}, {EventParamType::Int32, "NumX"}, {EventParamType::Int32, "NumLen"}}}, 3},
    {35, "CTTypeTextRevTree", {{{EventParamType::Text, "TypeString"}, {EventParamType::Int32, "ClaimLen"}}}, 2},
    {36, "SuperSubScript", {{{EventParamType::Text, "FindString"}, {EventParamType::Text, "ScriptString"}, {EventParamType::Text, "TodoStr"}, {EventParamType::Boolean, "MatchCase"}, {EventParamType::Boolean, "MatchByte"}, {EventParamType::Boolean, "Confirm"}}}, 6},
    {37, "ReplaceWithRev", {{{EventParamType::Text, "FindString"}, {EventParamType::Text, "ReplaceString"}, {EventParamType::Text, "TodoStr"}, {EventParamType::Boolean, "MatchCase"}, {EventParamType::Boolean, "MatchByte"}, {EventParamType::Boolean, "Confirm"}}}, 6},
    {38, "DocAdd", {{{EventParamType::Text, "ContentStr"}}}, 1},
    {39, "PCTPageSet", {{{EventParamType::Int32, "FmtCode"}}}, 1},
    {40, "StyleSet", {{{EventParamType::Text, "CharStyleName"}, {EventParamType::Text, "ParStyleName"}}}, 2},
    {41, "TypeDelete", {{}}, 0},
    {42, "TypeBackSpace", {{}}, 0},
    {43, "DebugStop", {{}}, 0},
    {44, "FigInsert", {{{EventParamType::Text, "HeaderStr"}, {EventParamType::Text, "FileName"}, {EventParamType::Int32, "FontDpi"}, {EventParamType::Int32, "PasteDpi"}, {EventParamType::Boolean, "PctReduce"}, {EventParamType::Boolean, "PageChange"}}}, 6},
    {45, "PrintView", {{{EventParamType::Int32, "ColumnCount"}}}, 1},
    {46, "PageNumAdd", {{{EventParamType::Boolean, "Dialog"}}}, 1},
    {47, "FigHeaderTextBoxInsert", {{{EventParamType::Text, "HeaderStr"}, {EventParamType::Boolean, "LandScape"}}}, 2},
    {48, "NormalStyleSet", {{{EventParamType::Float, "LineSpace"}}}, 1},
    {49, "PasteText", {{}}, 0},
    {50, "DocumentCloseOpen", {{}}, 0},
    {51, "InfoWindow", {{{EventParamType::Text, "CFText"}, {EventParamType::Int32, "Num"}, {EventParamType::Int32, "MaxNum"}, {EventParamType::Text, "ContStr"}}}, 4},
    {52, "UndoRecordStart", {{{EventParamType::Text, "bstrUndoLabel"}}}, 1},
    {53, "UndoRecordEnd", {{}}, 0},
    {54, "CommentListDoc", {{}}, 0},
    {55, "DeleteAllComment", {{}}, 0},
    {56, "TrackRevisionsToggle", {{}}, 0},
    {57, "HiddenTextVisibleToggle", {{}}, 0},
    {58, "CloneSaveAcceptAllRevisions", {{{EventParamType::Text, "CloneFileFullPathName"}}}, 1},
    {59, "ToggleBookmarkToCurrentPos", {{{EventParamType::Text, "BookmarkName"}, {EventParamType::Text, "BookmarkPrefixName"}}}, 2},
    {60, "DeleteAllBookmark", {{{EventParamType::Text, "BookmarkPrefixName"}}}, 1},
    {61, "JumpToBookmark", {{{EventParamType::Text, "BookmarkPrefixName"}}}, 1},
    {62, "SaveAsPdf", {{{EventParamType::Text, "PdfFileName"}}}, 1},
}};

/// The event with `dispid`, or null when there is none.
[[nodiscard]] constexpr const VarnokeEventInfo* FindVarnokeEvent(DISPID dispid) {
  // Both bounds are tested before the subtraction: 1 gives entry 0, 62 gives entry 61, while 0, -1
  // and 63 give null. The size is cast to the signed DISPID so that the comparison is made between
  // signed values. The result points into the constant table, so the caller does not free it.
  return dispid >= 1 && dispid <= static_cast<DISPID>(kVarnokeEvents.size())
             ? &kVarnokeEvents[static_cast<std::size_t>(dispid - 1)]
             : nullptr;
}
