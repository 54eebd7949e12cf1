// kernel/api/VarnokeEventFires.h - one fire operation per event of _IVarnokeEvents.
//
// Features request every document edit through these. Each fire calls every
// advised sink in slot order and returns after the Word side has carried the
// event out. Texts are sent as new BSTR copies (a view with a null data
// pointer is sent as a null BSTR); the `int` of a VARIANT_BOOL parameter is
// sent as its low 16 bits in VT_I2. The result is the low 32 bits of the last
// sink's result value (no caller uses it). With no sink advised a fire does
// nothing. Throws std::bad_alloc when a text cannot be copied.
#pragma once

#include <cstdint>
#include <string_view>

// The members stand in dispid order, so the nth one matches entry n - 1 of kVarnokeEvents and
// takes that entry's parameters in the same order. A parameter typed `int` is a Boolean of the
// table and one typed std::int32_t is an Int32. Where both are the same C++ type the compiler does
// not notice a swap, so keep the spelling exact when adding or changing a fire.
class VarnokeEventFires {
 public:
  virtual std::int32_t Fire_SelectionExpand(std::int32_t StartExpand, std::int32_t EndPosition) = 0;
  // ForceStatusBar shows the flag rule: 1 and -1 both arrive non-zero, but 0x10000 has no bit set
  // in its low 16 and arrives as 0, meaning false. Pass a plain truth value, not a masked bit from
  // a wider word.
  virtual std::int32_t Fire_StatusBarOut(std::u16string_view bstrStatusBarContent, int ForceStatusBar) = 0;
  // A default-constructed view has a null data pointer and goes out as a null BSTR, while a view
  // of the literal u"" has a valid pointer and goes out as an empty BSTR.
  virtual std::int32_t Fire_TypeText(std::u16string_view bstrTypeTextString) = 0;
  virtual std::int32_t Fire_TypeTextWithHighLight(std::u16string_view bstrTypeTextString, std::int32_t HighLight) = 0;
  virtual std::int32_t Fire_HighLight(std::int32_t HighLight) = 0;
  virtual std::int32_t Fire_MsgOut(std::u16string_view Msg) = 0;
  virtual std::int32_t Fire_MsgOutWithTitle(std::u16string_view Msg, std::u16string_view Title) = 0;
  virtual std::int32_t Fire_FTDocAdd(std::u16string_view SourceDocName) = 0;
  virtual std::int32_t Fire_FTOutputTitle(std::u16string_view Title) = 0;
  virtual std::int32_t Fire_FTFinish(std::u16string_view SearchCorrespond) = 0;
  // Four texts of one type stand in a row, so a wrong order compiles. With seven arguments sent in
  // reverse, RightAlign arrives at index 0 and EFLeft at index 6.
  virtual std::int32_t Fire_FTTypeText(std::u16string_view EFLeft, std::u16string_view Elm, std::u16string_view Fugou, std::u16string_view EFRight, std::int32_t HighLight, std::int32_t ShijigoCheckHighLightLen, int RightAlign) = 0;
  virtual std::int32_t Fire_FTTypeTextSec(std::u16string_view SectionString) = 0;
  virtual std::int32_t Fire_ScreenUpdate(int Update) = 0;
  virtual std::int32_t Fire_FindWindow(std::u16string_view FindStr, int Go) = 0;
  virtual std::int32_t Fire_SuperSubScriptAutoSet(std::u16string_view InputString, std::u16string_view SBarIfSet) = 0;
  virtual std::int32_t Fire_SelectionHome() = 0;
  virtual std::int32_t Fire_SelectionEnd() = 0;
  virtual std::int32_t Fire_HandleAfterSelectExecute(std::u16string_view PrmsStr) = 0;
  virtual std::int32_t Fire_DebugPrint(std::u16string_view PrintString) = 0;
  // Here the two flags come before the text, unlike the other events that mix flags and texts.
  // Reversed, ConfirmMsg arrives at index 0, Confirm at 1 and SelectionOnly at 2.
  virtual std::int32_t Fire_HLDelete(int SelectionOnly, int Confirm, std::u16string_view ConfirmMsg) = 0;
  virtual std::int32_t Fire_RevOptSetInsertText(std::int32_t InsTxtMark, std::int32_t InsTxtColor) = 0;
  virtual std::int32_t Fire_RevOptSetDeletedText(std::int32_t DelTxtMark, std::int32_t DelTxtColor, int WithBaloon) = 0;
  // LayOutMode is an integer between floats. Arguments shifted by one place still compile through
  // implicit conversion, and a float of 1.5 passed there would be cut to 1.
  virtual std::int32_t Fire_DocFmtSet(float TopMg, float BottomMg, float LeftMg, float RightMg, float HeaderDist, float FooterDist, std::int32_t LayOutMode, float LineSpace) = 0;
  virtual std::int32_t Fire_DelTextHidden(std::int32_t Measure) = 0;
  virtual std::int32_t Fire_RevDelModify(int NormalModify) = 0;
  virtual std::int32_t Fire_PrintDialog(std::u16string_view PrintPage) = 0;
  virtual std::int32_t Fire_RevDelHiddenOff() = 0;
  virtual std::int32_t Fire_LogStringOut() = 0;
  virtual std::int32_t Fire_CTDocAdd() = 0;
  virtual std::int32_t Fire_TypeDocTitle(std::u16string_view Title, std::u16string_view SourceDocName) = 0;
  virtual std::int32_t Fire_CTAddTable(std::int32_t LineCount) = 0;
  virtual std::int32_t Fire_CTTypeInTable(std::u16string_view Str1, std::u16string_view Str2, std::u16string_view Str3, int ExitTable) = 0;
  virtual std::int32_t Fire_CTTypeText(std::u16string_view TypeString) = 0;
  virtual std::int32_t Fire_CTTypeTextTree(std::u16string_view TypeString, std::int32_t NumX, std::int32_t NumLen) = 0;
  virtual std::int32_t Fire_CTTypeTextRevTree(std::u16string_view TypeString, std::int32_t ClaimLen) = 0;
  // The signature has the same types as Fire_ReplaceWithRev, so a call to the wrong one of the two
  // compiles; the event sent is what tells them apart.
  virtual std::int32_t Fire_SuperSubScript(std::u16string_view FindString, std::u16string_view ScriptString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) = 0;
  virtual std::int32_t Fire_ReplaceWithRev(std::u16string_view FindString, std::u16string_view ReplaceString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) = 0;
  virtual std::int32_t Fire_DocAdd(std::u16string_view ContentStr) = 0;
  virtual std::int32_t Fire_PCTPageSet(std::int32_t FmtCode) = 0;
  virtual std::int32_t Fire_StyleSet(std::u16string_view CharStyleName, std::u16string_view ParStyleName) = 0;
  virtual std::int32_t Fire_TypeDelete() = 0;
  virtual std::int32_t Fire_TypeBackSpace() = 0;
  virtual std::int32_t Fire_DebugStop() = 0;
  virtual std::int32_t Fire_FigInsert(std::u16string_view HeaderStr, std::u16string_view FileName, std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce, int PageChange) = 0;
  virtual std::int32_t Fire_PrintView(std::int32_t ColumnCount) = 0;
  virtual std::int32_t Fire_PageNumAdd(int Dialog) = 0;
  virtual std::int32_t Fire_FigHeaderTextBoxInsert(std::u16string_view HeaderStr, int LandScape) = 0;
  virtual std::int32_t Fire_NormalStyleSet(float LineSpace) = 0;
  virtual std::int32_t Fire_PasteText() = 0;
  virtual std::int32_t Fire_DocumentCloseOpen() = 0;
  virtual std::int32_t Fire_InfoWindow(std::u16string_view CFText, std::int32_t Num, std::int32_t MaxNum, std::u16string_view ContStr) = 0;
  // The start and the end are two independent events and nothing in this interface pairs them. A
  // caller that leaves early, for example because a text fire threw std::bad_alloc, has not sent
  // the end.
  virtual std::int32_t Fire_UndoRecordStart(std::u16string_view bstrUndoLabel) = 0;
  virtual std::int32_t Fire_UndoRecordEnd() = 0;
  virtual std::int32_t Fire_CommentListDoc() = 0;
  virtual std::int32_t Fire_DeleteAllComment() = 0;
  virtual std::int32_t Fire_TrackRevisionsToggle() = 0;
  virtual std::int32_t Fire_HiddenTextVisibleToggle() = 0;
  virtual std::int32_t Fire_CloneSaveAcceptAllRevisions(std::u16string_view CloneFileFullPathName) = 0;
  // The full name comes first and the prefix second; the delete and jump fires below take a prefix
  // alone.
  virtual std::int32_t Fire_ToggleBookmarkToCurrentPos(std::u16string_view BookmarkName, std::u16string_view BookmarkPrefixName) = 0;
  virtual std::int32_t Fire_DeleteAllBookmark(std::u16string_view BookmarkPrefixName) = 0;
  virtual std::int32_t Fire_JumpToBookmark(std::u16string_view BookmarkPrefixName) = 0;
  virtual std::int32_t Fire_SaveAsPdf(std::u16string_view PdfFileName) = 0;
 
 protected:
  // Protected and non-virtual: code holding this interface cannot delete the object through it, so
  // its lifetime stays with whoever owns the concrete type.
  ~VarnokeEventFires() = default;
};
