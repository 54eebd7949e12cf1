/*
 * Keeps the event declarations in a constant table and looks them up by dispid or by name.
 * FindEvent turns the dispid straight into an array position, while EventDispid searches the rows
 * in order. The table is fixed at compile time, so returned row pointers stay valid for the whole
 * run and the lookups need no setup.
 */
#include "host/vnword/EventTable.h"

#include <array>

namespace {

// Row n must hold dispid n + 1, with no gaps, because FindEvent does not compare the dispid it
// finds. The letters follow the declared order: "SSSSIIB" is four texts, two integers and a
// boolean. A new row also needs the array size raised.
constexpr std::array<EventInfo, 62> kEvents{{
    {1, "SelectionExpand", "II"},
    {2, "StatusBarOut", "SB"},
    {3, "TypeText", "S"},
    {4, "TypeTextWithHighLight", "SI"},
    {5, "HighLight", "I"},
    {6, "MsgOut", "S"},
    {7, "MsgOutWithTitle", "SS"},
    {8, "FTDocAdd", "S"},
    {9, "FTOutputTitle", "S"},
    {10, "FTFinish", "S"},
    {11, "FTTypeText", "SSSSIIB"},
    {12, "FTTypeTextSec", "S"},
    {13, "ScreenUpdate", "B"},
    {14, "FindWindow", "SB"},
    {15, "SuperSubScriptAutoSet", "SS"},
    {16, "SelectionHome", ""},
    {17, "SelectionEnd", ""},
    {18, "HandleAfterSelectExecute", "S"},
    {19, "DebugPrint", "S"},
    {20, "HLDelete", "BBS"},
    {21, "RevOptSetInsertText", "II"},
    {22, "RevOptSetDeletedText", "IIB"},
    {23, "DocFmtSet", "FFFFFFIF"},
    {24, "DelTextHidden", "I"},
    {25, "RevDelModify", "B"},
    {26, "PrintDialog", "S"},
    {27, "RevDelHiddenOff", ""},
    {28, "LogStringOut", ""},
    {29, "CTDocAdd", ""},
    {30, "TypeDocTitle", "SS"},
    {31, "CTAddTable", "I"},
    {32, "CTTypeInTable", "SSSB"},
    {33, "CTTypeText", "S"},
    {34, "CTTypeTextTree", "SII"},
    {35, "CTTypeTextRevTree", "SI"},
    {36, "SuperSubScript", "SSSBBB"},
    {37, "ReplaceWithRev", "SSSBBB"},
    {38, "DocAdd", "S"},
    {39, "PCTPageSet", "I"},
    {40, "StyleSet", "SS"},
    {41, "TypeDelete", ""},
    {42, "TypeBackSpace", ""},
    {43, "DebugStop", ""},
    {44, "FigInsert", "SSIIBB"},
    {45, "PrintView", "I"},
    {46, "PageNumAdd", "B"},
    {47, "FigHeaderTextBoxInsert", "SB"},
    {48, "NormalStyleSet", "F"},
    {49, "PasteText", ""},
    {50, "DocumentCloseOpen", ""},
    {51, "InfoWindow", "SIIS"},
    {52, "UndoRecordStart", "S"},
    {53, "UndoRecordEnd", ""},
    {54, "CommentListDoc", ""},
    {55, "DeleteAllComment", ""},
    {56, "TrackRevisionsToggle", ""},
    {57, "HiddenTextVisibleToggle", ""},
    {58, "CloneSaveAcceptAllRevisions", "S"},
    {59, "ToggleBookmarkToCurrentPos", "SS"},
    {60, "DeleteAllBookmark", "S"},
    {61, "JumpToBookmark", "S"},
    {62, "SaveAsPdf", "S"},
}};

}  // namespace

const EventInfo* FindEvent(int dispid) {
  // With 62 rows, 1 and 62 are accepted, 0 and 63 give nullptr; dispid 3 reads index 2.
  if (dispid < 1 || dispid > static_cast<int>(kEvents.size())) return nullptr;
  return &kEvents[static_cast<std::size_t>(dispid - 1)];
}

// The match is exact, including case. No row uses dispid 0, which leaves it free to mean "not
// found".
int EventDispid(std::string_view name) {
  for (const EventInfo& e : kEvents) {
    if (e.name == name) return e.dispid;
  }
  return 0;
}
