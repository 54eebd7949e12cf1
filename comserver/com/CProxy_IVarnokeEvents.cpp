/*
 * Delivers kernel events to the connected dispatch sinks. A Fire_ operation packs its parameters,
 * if it has them, into a local EventArg array and passes it with the event id to Fire, which turns
 * it into VARIANTs and calls the sinks one after another before it returns. The caller gets the
 * value left by the last sink called, or 0 when none was called. The Checked variants fire the
 * same ids as their Fire_ counterparts but report whether a sink failed instead.
 */
#include "comserver/com/CProxy_IVarnokeEvents.h"

#include <vector>

#include "kernel/api/VarnokeEvents.h"
#include "platform/com/ComPtr.h"

namespace {

// The argument array of one fire; cleared (BSTRs freed) when it goes.
class ArgArray {
 public:
  // Every element starts as VT_EMPTY, so the destructor can clear the whole array even if Fire
  // stops before filling it.
  explicit ArgArray(std::size_t n) : v_(n) {
    for (auto& x : v_) VariantInit(&x);
  }
  // Runs on every way out of Fire, also when a later text cannot be copied, so the BSTRs made up
  // to then are freed.
  ~ArgArray() {
    for (auto& x : v_) VariantClear(&x);
  }
  // A copied array would hold the same BSTR pointers, and both destructors would free them.
  ArgArray(const ArgArray&) = delete;
  ArgArray& operator=(const ArgArray&) = delete;
  // An event without arguments gives DISPPARAMS a null array to go with its count of 0.
  VARIANT* Data() { return v_.empty() ? nullptr : v_.data(); }
  VARIANT& operator[](std::size_t i) { return v_[i]; }

 private:
  std::vector<VARIANT> v_;
};

}  // namespace

CProxy_IVarnokeEvents::CProxy_IVarnokeEvents(IUnknown& owner, IConnectionPointContainer& container)
    : point_(owner, container, DIID__IVarnokeEvents) {}

// Works in two stages: all arguments are converted first, then the sinks are called with the one
// shared array. If a text cannot be copied, the exception therefore leaves before any sink has
// seen the event.
std::int32_t CProxy_IVarnokeEvents::Fire(DISPID dispid, std::span<const EventArg> args,
                                         bool* sinkFailed) {
  // Cleared up front, so the caller's variable is defined even when no sink is connected.
  if (sinkFailed) *sinkFailed = false;
  const std::size_t n = args.size();
  ArgArray vars(n);
  for (std::size_t i = 0; i < n; ++i) {
    const EventArg& a = args[i];
    // With three arguments, args[0] goes to vars[2], args[1] to vars[1] and args[2] to vars[0].
    VARIANT& v = vars[n - 1 - i];  // the first declared argument stands last
    switch (a.vt) {
      case VT_BSTR:
        v.vt = VT_BSTR;
        // A view without a data pointer becomes a null BSTR, while an empty view that does have
        // one still goes through MakeBstr. The type is set first; if MakeBstr throws, the element
        // is a VT_BSTR whose pointer is still null, which VariantClear accepts.
        v.bstrVal = a.text.data() == nullptr ? nullptr : platform::MakeBstr(a.text);
        break;
      case VT_I4:
        v.vt = VT_I4;
        v.lVal = a.number;
        break;
      case VT_I2:
        v.vt = VT_I2;
        // EventArg::Bool has already cut the value to 16 bits with sign, so this cast loses
        // nothing: -1 arrives as -1 (VARIANT_TRUE), 1 stays 1, and 0x10000 has become 0.
        v.iVal = static_cast<std::int16_t>(a.number);
        break;
      case VT_R4:
        v.vt = VT_R4;
        v.fltVal = a.real;
        break;
      // An argument of another type is passed on as VT_EMPTY; its place still counts, so the
      // positions of the others do not shift.
      default:
        break;
    }
  }
  // All arguments are positional: there are no named ones, hence the null pointer and the 0 at the
  // end.
  DISPPARAMS params{vars.Data(), nullptr, static_cast<UINT>(n), 0};
  VARIANT result;
  VariantInit(&result);
  std::int32_t last = 0;
  const std::size_t slots = point_.SlotCount();  // sinks advised during the fire beyond it wait
  for (std::size_t i = 0; i < slots; ++i) {
    // The slot is read just before its own turn rather than gathered before the loop. The ComPtr
    // keeps the sink alive even if it disconnects itself while handling the event.
    platform::ComPtr<IDispatch> sink(point_.Slot(i));
    if (!sink) continue;
    // The one result variable serves all sinks, so whatever the previous sink returned, perhaps a
    // BSTR or an object, must be released before it is written again.
    VariantClear(&result);
    const HRESULT hr = sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                    &result, nullptr, nullptr);
    // Only ever set, not reset: if the first sink fails and the second succeeds, the caller still
    // sees true. A failure does not end the loop either, so the remaining sinks get the event.
    if (FAILED(hr) && sinkFailed) *sinkFailed = true;
    // A VT_I2 result fills only 16 bits of the union, so it is read through iVal and widened with
    // its sign: 0xFFFF gives -1. Each sink overwrites the value of the one before.
    last = result.vt == VT_I2 ? result.iVal : result.lVal;
  }
  // VARIANT has no destructor, so the last sink's result has to be released by hand.
  VariantClear(&result);
  return last;
}

// Shows the common pattern: the array is in declared order, because Fire does the reversing. The
// array and the texts it views need to live only until Fire returns, as the sinks are called
// synchronously.
std::int32_t CProxy_IVarnokeEvents::Fire_SelectionExpand(std::int32_t StartExpand, std::int32_t EndPosition) {
  const EventArg args[] = {EventArg::Int(StartExpand), EventArg::Int(EndPosition)};
  return Fire(DISPID_SelectionExpand, args);
}

// The flag is an int here but travels as VT_I2, as do the other parameters wrapped in
// EventArg::Bool.
std::int32_t CProxy_IVarnokeEvents::Fire_StatusBarOut(std::u16string_view bstrStatusBarContent, int ForceStatusBar) {
  const EventArg args[] = {EventArg::Text(bstrStatusBarContent), EventArg::Bool(ForceStatusBar)};
  return Fire(DISPID_StatusBarOut, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_TypeText(std::u16string_view bstrTypeTextString) {
  const EventArg args[] = {EventArg::Text(bstrTypeTextString)};
  return Fire(DISPID_TypeText, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_TypeTextWithHighLight(std::u16string_view bstrTypeTextString, std::int32_t HighLight) {
  const EventArg args[] = {EventArg::Text(bstrTypeTextString), EventArg::Int(HighLight)};
  return Fire(DISPID_TypeTextWithHighLight, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_HighLight(std::int32_t HighLight) {
  const EventArg args[] = {EventArg::Int(HighLight)};
  return Fire(DISPID_HighLight, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_MsgOut(std::u16string_view Msg) {
  const EventArg args[] = {EventArg::Text(Msg)};
  return Fire(DISPID_MsgOut, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_MsgOutWithTitle(std::u16string_view Msg, std::u16string_view Title) {
  const EventArg args[] = {EventArg::Text(Msg), EventArg::Text(Title)};
  return Fire(DISPID_MsgOutWithTitle, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FTDocAdd(std::u16string_view SourceDocName) {
  const EventArg args[] = {EventArg::Text(SourceDocName)};
  return Fire(DISPID_FTDocAdd, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FTOutputTitle(std::u16string_view Title) {
  const EventArg args[] = {EventArg::Text(Title)};
  return Fire(DISPID_FTOutputTitle, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FTFinish(std::u16string_view SearchCorrespond) {
  const EventArg args[] = {EventArg::Text(SearchCorrespond)};
  return Fire(DISPID_FTFinish, args);
}

// The longest text event: with seven arguments EFLeft ends at index 6 of the VARIANT array and
// RightAlign at index 0. The four texts have the same type, so swapping two of them would compile
// and reach the sinks unnoticed.
std::int32_t CProxy_IVarnokeEvents::Fire_FTTypeText(std::u16string_view EFLeft, std::u16string_view Elm, std::u16string_view Fugou, std::u16string_view EFRight, std::int32_t HighLight, std::int32_t ShijigoCheckHighLightLen, int RightAlign) {
  const EventArg args[] = {EventArg::Text(EFLeft), EventArg::Text(Elm), EventArg::Text(Fugou), EventArg::Text(EFRight), EventArg::Int(HighLight), EventArg::Int(ShijigoCheckHighLightLen), EventArg::Bool(RightAlign)};
  return Fire(DISPID_FTTypeText, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FTTypeTextSec(std::u16string_view SectionString) {
  const EventArg args[] = {EventArg::Text(SectionString)};
  return Fire(DISPID_FTTypeTextSec, args);
}

// The number is passed on without being normalized. A caller that wants the sink to see
// VARIANT_TRUE has to pass -1; a 1 arrives as 1.
std::int32_t CProxy_IVarnokeEvents::Fire_ScreenUpdate(int Update) {
  const EventArg args[] = {EventArg::Bool(Update)};
  return Fire(DISPID_ScreenUpdate, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FindWindow(std::u16string_view FindStr, int Go) {
  const EventArg args[] = {EventArg::Text(FindStr), EventArg::Bool(Go)};
  return Fire(DISPID_FindWindow, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_SuperSubScriptAutoSet(std::u16string_view InputString, std::u16string_view SBarIfSet) {
  const EventArg args[] = {EventArg::Text(InputString), EventArg::Text(SBarIfSet)};
  return Fire(DISPID_SuperSubScriptAutoSet, args);
}

// The empty braces make an empty span, so the sinks get an argument count of 0.
std::int32_t CProxy_IVarnokeEvents::Fire_SelectionHome() { return Fire(DISPID_SelectionHome, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_SelectionEnd() { return Fire(DISPID_SelectionEnd, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_HandleAfterSelectExecute(std::u16string_view PrmsStr) {
  const EventArg args[] = {EventArg::Text(PrmsStr)};
  return Fire(DISPID_HandleAfterSelectExecute, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_DebugPrint(std::u16string_view PrintString) {
  const EventArg args[] = {EventArg::Text(PrintString)};
  return Fire(DISPID_DebugPrint, args);
}

// Here the flags come before the text, so ConfirmMsg ends at index 0 and SelectionOnly at index 2.
std::int32_t CProxy_IVarnokeEvents::Fire_HLDelete(int SelectionOnly, int Confirm, std::u16string_view ConfirmMsg) {
  const EventArg args[] = {EventArg::Bool(SelectionOnly), EventArg::Bool(Confirm), EventArg::Text(ConfirmMsg)};
  return Fire(DISPID_HLDelete, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_RevOptSetInsertText(std::int32_t InsTxtMark, std::int32_t InsTxtColor) {
  const EventArg args[] = {EventArg::Int(InsTxtMark), EventArg::Int(InsTxtColor)};
  return Fire(DISPID_RevOptSetInsertText, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_RevOptSetDeletedText(std::int32_t DelTxtMark, std::int32_t DelTxtColor, int WithBaloon) {
  const EventArg args[] = {EventArg::Int(DelTxtMark), EventArg::Int(DelTxtColor), EventArg::Bool(WithBaloon)};
  return Fire(DISPID_RevOptSetDeletedText, args);
}

// The one integer sits among floats: LayOutMode is args[6] and goes out as VT_I4 at index 1,
// between FooterDist at 2 and LineSpace at 0, both VT_R4. Using the wrong EventArg maker would
// convert the value silently and change the type the sink sees.
std::int32_t CProxy_IVarnokeEvents::Fire_DocFmtSet(float TopMg, float BottomMg, float LeftMg, float RightMg, float HeaderDist, float FooterDist, std::int32_t LayOutMode, float LineSpace) {
  const EventArg args[] = {EventArg::Real(TopMg), EventArg::Real(BottomMg), EventArg::Real(LeftMg), EventArg::Real(RightMg), EventArg::Real(HeaderDist), EventArg::Real(FooterDist), EventArg::Int(LayOutMode), EventArg::Real(LineSpace)};
  return Fire(DISPID_DocFmtSet, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_DelTextHidden(std::int32_t Measure) {
  const EventArg args[] = {EventArg::Int(Measure)};
  return Fire(DISPID_DelTextHidden, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_RevDelModify(int NormalModify) {
  const EventArg args[] = {EventArg::Bool(NormalModify)};
  return Fire(DISPID_RevDelModify, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_PrintDialog(std::u16string_view PrintPage) {
  const EventArg args[] = {EventArg::Text(PrintPage)};
  return Fire(DISPID_PrintDialog, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_RevDelHiddenOff() { return Fire(DISPID_RevDelHiddenOff, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_LogStringOut() { return Fire(DISPID_LogStringOut, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_CTDocAdd() { return Fire(DISPID_CTDocAdd, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_TypeDocTitle(std::u16string_view Title, std::u16string_view SourceDocName) {
  const EventArg args[] = {EventArg::Text(Title), EventArg::Text(SourceDocName)};
  return Fire(DISPID_TypeDocTitle, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_CTAddTable(std::int32_t LineCount) {
  const EventArg args[] = {EventArg::Int(LineCount)};
  return Fire(DISPID_CTAddTable, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_CTTypeInTable(std::u16string_view Str1, std::u16string_view Str2, std::u16string_view Str3, int ExitTable) {
  const EventArg args[] = {EventArg::Text(Str1), EventArg::Text(Str2), EventArg::Text(Str3), EventArg::Bool(ExitTable)};
  return Fire(DISPID_CTTypeInTable, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_CTTypeText(std::u16string_view TypeString) {
  const EventArg args[] = {EventArg::Text(TypeString)};
  return Fire(DISPID_CTTypeText, args);
}

// NumX and NumLen are both VT_I4, so a sink can tell them apart only by position.
std::int32_t CProxy_IVarnokeEvents::Fire_CTTypeTextTree(std::u16string_view TypeString, std::int32_t NumX, std::int32_t NumLen) {
  const EventArg args[] = {EventArg::Text(TypeString), EventArg::Int(NumX), EventArg::Int(NumLen)};
  return Fire(DISPID_CTTypeTextTree, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_CTTypeTextRevTree(std::u16string_view TypeString, std::int32_t ClaimLen) {
  const EventArg args[] = {EventArg::Text(TypeString), EventArg::Int(ClaimLen)};
  return Fire(DISPID_CTTypeTextRevTree, args);
}

// Has the same argument layout as Fire_ReplaceWithRev; to a sink the two differ only in the
// dispatch id.
std::int32_t CProxy_IVarnokeEvents::Fire_SuperSubScript(std::u16string_view FindString, std::u16string_view ScriptString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) {
  const EventArg args[] = {EventArg::Text(FindString), EventArg::Text(ScriptString), EventArg::Text(TodoStr), EventArg::Bool(MatchCase), EventArg::Bool(MatchByte), EventArg::Bool(Confirm)};
  return Fire(DISPID_SuperSubScript, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_ReplaceWithRev(std::u16string_view FindString, std::u16string_view ReplaceString, std::u16string_view TodoStr, int MatchCase, int MatchByte, int Confirm) {
  const EventArg args[] = {EventArg::Text(FindString), EventArg::Text(ReplaceString), EventArg::Text(TodoStr), EventArg::Bool(MatchCase), EventArg::Bool(MatchByte), EventArg::Bool(Confirm)};
  return Fire(DISPID_ReplaceWithRev, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_DocAdd(std::u16string_view ContentStr) {
  const EventArg args[] = {EventArg::Text(ContentStr)};
  return Fire(DISPID_DocAdd, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_PCTPageSet(std::int32_t FmtCode) {
  const EventArg args[] = {EventArg::Int(FmtCode)};
  return Fire(DISPID_PCTPageSet, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_StyleSet(std::u16string_view CharStyleName, std::u16string_view ParStyleName) {
  const EventArg args[] = {EventArg::Text(CharStyleName), EventArg::Text(ParStyleName)};
  return Fire(DISPID_StyleSet, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_TypeDelete() { return Fire(DISPID_TypeDelete, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_TypeBackSpace() { return Fire(DISPID_TypeBackSpace, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_DebugStop() { return Fire(DISPID_DebugStop, {}); }

// Returns the sink's own result and does not show whether Invoke failed; FigInsertChecked tells
// that for the same event.
std::int32_t CProxy_IVarnokeEvents::Fire_FigInsert(std::u16string_view HeaderStr, std::u16string_view FileName, std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce, int PageChange) {
  const EventArg args[] = {EventArg::Text(HeaderStr), EventArg::Text(FileName), EventArg::Int(FontDpi), EventArg::Int(PasteDpi), EventArg::Bool(PctReduce), EventArg::Bool(PageChange)};
  return Fire(DISPID_FigInsert, args);
}

// True means that no sink failed, not that one handled the event: without a connected sink, failed
// stays false and the result is true. The value a sink returns is dropped, so a sink can report
// trouble here only through a failing HRESULT.
bool CProxy_IVarnokeEvents::FigInsertChecked(std::u16string_view HeaderStr, std::u16string_view FileName, std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce, int PageChange) {
  const EventArg args[] = {EventArg::Text(HeaderStr), EventArg::Text(FileName), EventArg::Int(FontDpi), EventArg::Int(PasteDpi), EventArg::Bool(PctReduce), EventArg::Bool(PageChange)};
  bool failed = false;
  Fire(DISPID_FigInsert, args, &failed);
  return !failed;
}

std::int32_t CProxy_IVarnokeEvents::Fire_PrintView(std::int32_t ColumnCount) {
  const EventArg args[] = {EventArg::Int(ColumnCount)};
  return Fire(DISPID_PrintView, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_PageNumAdd(int Dialog) {
  const EventArg args[] = {EventArg::Bool(Dialog)};
  return Fire(DISPID_PageNumAdd, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_FigHeaderTextBoxInsert(std::u16string_view HeaderStr, int LandScape) {
  const EventArg args[] = {EventArg::Text(HeaderStr), EventArg::Bool(LandScape)};
  return Fire(DISPID_FigHeaderTextBoxInsert, args);
}

// Fires the same event as Fire_FigHeaderTextBoxInsert. One failing sink among several is enough
// for false, though the others were still called.
bool CProxy_IVarnokeEvents::FigHeaderTextBoxInsertChecked(std::u16string_view HeaderStr, int LandScape) {
  const EventArg args[] = {EventArg::Text(HeaderStr), EventArg::Bool(LandScape)};
  bool failed = false;
  Fire(DISPID_FigHeaderTextBoxInsert, args, &failed);
  return !failed;
}

std::int32_t CProxy_IVarnokeEvents::Fire_NormalStyleSet(float LineSpace) {
  const EventArg args[] = {EventArg::Real(LineSpace)};
  return Fire(DISPID_NormalStyleSet, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_PasteText() { return Fire(DISPID_PasteText, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_DocumentCloseOpen() { return Fire(DISPID_DocumentCloseOpen, {}); }

// The numbers stand between the texts: CFText goes to index 3, Num to 2, MaxNum to 1 and ContStr
// to 0.
std::int32_t CProxy_IVarnokeEvents::Fire_InfoWindow(std::u16string_view CFText, std::int32_t Num, std::int32_t MaxNum, std::u16string_view ContStr) {
  const EventArg args[] = {EventArg::Text(CFText), EventArg::Int(Num), EventArg::Int(MaxNum), EventArg::Text(ContStr)};
  return Fire(DISPID_InfoWindow, args);
}

// Nothing here remembers that a record was started, so matching this with Fire_UndoRecordEnd is up
// to the caller, also on its error paths.
std::int32_t CProxy_IVarnokeEvents::Fire_UndoRecordStart(std::u16string_view bstrUndoLabel) {
  const EventArg args[] = {EventArg::Text(bstrUndoLabel)};
  return Fire(DISPID_UndoRecordStart, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_UndoRecordEnd() { return Fire(DISPID_UndoRecordEnd, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_CommentListDoc() { return Fire(DISPID_CommentListDoc, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_DeleteAllComment() { return Fire(DISPID_DeleteAllComment, {}); }

// Carries no wanted state, so the outcome depends on the state the sink is in; calling it twice is
// not the same as calling it once.
std::int32_t CProxy_IVarnokeEvents::Fire_TrackRevisionsToggle() { return Fire(DISPID_TrackRevisionsToggle, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_HiddenTextVisibleToggle() { return Fire(DISPID_HiddenTextVisibleToggle, {}); }

std::int32_t CProxy_IVarnokeEvents::Fire_CloneSaveAcceptAllRevisions(std::u16string_view CloneFileFullPathName) {
  const EventArg args[] = {EventArg::Text(CloneFileFullPathName)};
  return Fire(DISPID_CloneSaveAcceptAllRevisions, args);
}

// The full name comes first and the prefix second, while Fire_DeleteAllBookmark and
// Fire_JumpToBookmark pass the prefix alone.
std::int32_t CProxy_IVarnokeEvents::Fire_ToggleBookmarkToCurrentPos(std::u16string_view BookmarkName, std::u16string_view BookmarkPrefixName) {
  const EventArg args[] = {EventArg::Text(BookmarkName), EventArg::Text(BookmarkPrefixName)};
  return Fire(DISPID_ToggleBookmarkToCurrentPos, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_DeleteAllBookmark(std::u16string_view BookmarkPrefixName) {
  const EventArg args[] = {EventArg::Text(BookmarkPrefixName)};
  return Fire(DISPID_DeleteAllBookmark, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_JumpToBookmark(std::u16string_view BookmarkPrefixName) {
  const EventArg args[] = {EventArg::Text(BookmarkPrefixName)};
  return Fire(DISPID_JumpToBookmark, args);
}

std::int32_t CProxy_IVarnokeEvents::Fire_SaveAsPdf(std::u16string_view PdfFileName) {
  const EventArg args[] = {EventArg::Text(PdfFileName)};
  return Fire(DISPID_SaveAsPdf, args);
}

// Use this rather than Fire_SaveAsPdf when the next step depends on the outcome, since that one
// ignores a failing Invoke. With no sink connected it returns true as well, so the result alone
// does not prove that a file was written.
bool CProxy_IVarnokeEvents::SaveAsPdfChecked(std::u16string_view PdfFileName) {
  const EventArg args[] = {EventArg::Text(PdfFileName)};
  bool failed = false;
  Fire(DISPID_SaveAsPdf, args, &failed);
  return !failed;
}
