// comserver/com/CProxy_IVarnokeEvents.h - the kernel object's connection point and its fires.
//
// Holds the one connection point (for _IVarnokeEvents) and implements one
// Fire_ operation per event. A fire builds its arguments once, in reverse
// order in DISPPARAMS (texts as new BSTR copies, VARIANT_BOOL parameters as
// VT_I2 of their low 16 bits), takes the number of sink slots once, and calls
// Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD) on each
// non-empty slot in order, holding a reference during the call. A sink's
// failure is not looked at, except by the fires that report it
// (FigInsertChecked, SaveAsPdfChecked, FigHeaderTextBoxInsertChecked). Throws std::bad_alloc when a text cannot be copied.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/api/KernelApi.h"
#include "platform/com/ConnectionPoint.h"

class CProxy_IVarnokeEvents : public KernelApi {
 public:
  /// One argument of a fire, in declared form.
  struct EventArg {
    VARTYPE vt;
    std::int32_t number;
    float real;
    std::u16string_view text;
    static EventArg Text(std::u16string_view t) { return {VT_BSTR, 0, 0.0f, t}; }
    static EventArg Int(std::int32_t v) { return {VT_I4, v, 0.0f, {}}; }
    static EventArg Real(float v) { return {VT_R4, 0, v, {}}; }
    static EventArg Bool(int v) { return {VT_I2, static_cast<std::int16_t>(v & 0xFFFF), 0.0f, {}}; }
  };

  /// `owner` and `container` are the object that derives from this class.
  CProxy_IVarnokeEvents(IUnknown& owner, IConnectionPointContainer& container);

  [[nodiscard]] platform::ConnectionPoint& EventConnectionPoint() { return point_; }

  /// Fires event `dispid` with `args` in declared order (see the file comment).
  /// When `sinkFailed` is given it tells whether some sink's Invoke failed.
  std::int32_t Fire(DISPID dispid, std::span<const EventArg> args, bool* sinkFailed = nullptr);

  bool FigInsertChecked(std::u16string_view HeaderStr, std::u16string_view FileName, std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce, int PageChange) override;
  bool SaveAsPdfChecked(std::u16string_view PdfFileName) override;
  bool FigHeaderTextBoxInsertChecked(std::u16string_view HeaderStr, int LandScape) override;

  std::int32_t Fire_SelectionExpand(std::int32_t StartExpand, std::int32_t EndPosition) override;
  std::int32_t Fire_StatusBarOut(std::u16string_view bstrStatusBarContent, int ForceStatusBar) override;
  std::int32_t Fire_TypeText(std::u16string_view bstrTypeTextString) override;
  std::int32_t Fire_TypeTextWithHighLight(std::u16string_view bstrTypeTextString, std::int32_t HighLight) override;
  std::int32_t Fire_HighLight(std::int32_t HighLight) override;
  std::int32_t Fire_MsgOut(std::u16string_view Msg) override;
  std::int32_t Fire_MsgOutWithTitle(std::u16string_view Msg, std::u16string_view Title) override;
  std::int32_t Fire_FTDocAdd(std::u16string_view SourceDocName) override;
  std::int32_t Fire_FTOutputTitle(std::u16string_view Title) override;
  std::int32_t Fire_FTFinish(std::u16string_view SearchCorrespond) override;
  std::int32_t Fire_FTTypeText(std::u16string_view EFLeft, std::u16string_view Elm, std::u16string_view Fugou, std::u16string_view EFRight, std::int32_t HighLight, std::int32_t ShijigoCheckHighLightLen, int RightAlign) override;
  std::int32_t Fire_FTTypeTextSec(std::u16string_view SectionString) override;
  std::int32_t Fire_ScreenUpdate(int Update) override;
  std::int32_t Fire_FindWindow(std::u16string_view FindStr, int Go) override;
  std::int32_t Fire_SuperSubScriptAutoSet(std::u16string_view InputString, std::u16string_view SBarIfSet) override;
  std::int32_t Fire_SelectionHome() override;
  std::int32_t Fire_SelectionEnd() override;
  std::int32_t Fire_HandleAfterSelectExecute(std::u16string_view PrmsStr) override;
  std::int32_t Fire_DebugPrint(std::u16string_view PrintString) override;
  std::int32_t Fire_HLDelete(int SelectionOnly, int Confirm, std::u16string_view ConfirmMsg) override;
  std::int32_t Fire_RevOptSetInsertText(std::int32_t InsTxtMark, std::int32_t InsTxtColor) override;
  std::int32_t Fire_RevOptSetDeletedText(std::int32_t DelTxtMark, std::int32_t DelTxtColor, int WithBaloon) override;
  std::int32_t Fire_DocFmtSet(float TopMg, float BottomMg, float LeftMg, float RightMg, float HeaderDist, float FooterDist, std::int32_t LayOutMode, float LineSpace) override;
  std::int32_t Fire_DelTextHidden(std::int32_t Measure) override;
  std::int32_t Fire_RevDelModify(int NormalModify) override;
  std::int32_t Fire_PrintDialog(std::u16string_view PrintPage) override;
  std::int32_t Fire_RevDelHiddenOff() override;
  std::int32_t Fire_LogStringOut() override;
  std::int32_t Fire_CTDocAdd() override;
  std::int32_t Fire_TypeDocTitle(std::u16string_view Title, std::u16string_view SourceDocName) override;
  std::int32_t Fire_CTAddTable(std::int32_t LineCount) override;
  std::int32_t Fire_CTTypeInTable(std::u16string_view Str1, std::u16string_view Str2, std::u16string_view Str3, int ExitTable) override;
  std::int32_t Fire_CTTypeText(std::u16string_view TypeString) override;
  std::int32_t Fire_CTTypeTextTree(std::u16string_view TypeString, std::int32_t NumX, std::int32_t NumLen) override;
  std::int32_t Fire_CTTypeTextRevTree(std::u16string_view TypeString, std::int32_t ClaimLen) override;
  std::int32_t Fire_SuperSubScript(std::u16string_view FindString, std::u16string_view ScriptString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) override;
  std::int32_t Fire_ReplaceWithRev(std::u16string_view FindString, std::u16string_view ReplaceString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) override;
  std::int32_t Fire_DocAdd(std::u16string_view ContentStr) override;
  std::int32_t Fire_PCTPageSet(std::int32_t FmtCode) override;
  std::int32_t Fire_StyleSet(std::u16string_view CharStyleName, std::u16string_view ParStyleName) override;
  std::int32_t Fire_TypeDelete() override;
  std::int32_t Fire_TypeBackSpace() override;
  std::int32_t Fire_DebugStop() override;
  std::int32_t Fire_FigInsert(std::u16string_view HeaderStr, std::u16string_view FileName, std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce, int PageChange) override;
  std::int32_t Fire_PrintView(std::int32_t ColumnCount) override;
  std::int32_t Fire_PageNumAdd(int Dialog) override;
  std::int32_t Fire_FigHeaderTextBoxInsert(std::u16string_view HeaderStr, int LandScape) override;
  std::int32_t Fire_NormalStyleSet(float LineSpace) override;
  std::int32_t Fire_PasteText() override;
  std::int32_t Fire_DocumentCloseOpen() override;
  std::int32_t Fire_InfoWindow(std::u16string_view CFText, std::int32_t Num, std::int32_t MaxNum, std::u16string_view ContStr) override;
  std::int32_t Fire_UndoRecordStart(std::u16string_view bstrUndoLabel) override;
  std::int32_t Fire_UndoRecordEnd() override;
  std::int32_t Fire_CommentListDoc() override;
  std::int32_t Fire_DeleteAllComment() override;
  std::int32_t Fire_TrackRevisionsToggle() override;
  std::int32_t Fire_HiddenTextVisibleToggle() override;
  std::int32_t Fire_CloneSaveAcceptAllRevisions(std::u16string_view CloneFileFullPathName) override;
  std::int32_t Fire_ToggleBookmarkToCurrentPos(std::u16string_view BookmarkName, std::u16string_view BookmarkPrefixName) override;
  std::int32_t Fire_DeleteAllBookmark(std::u16string_view BookmarkPrefixName) override;
  std::int32_t Fire_JumpToBookmark(std::u16string_view BookmarkPrefixName) override;
  std::int32_t Fire_SaveAsPdf(std::u16string_view PdfFileName) override;

 protected:
  ~CProxy_IVarnokeEvents() = default;

 private:
  platform::ConnectionPoint point_;
};
