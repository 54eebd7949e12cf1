/*
 * Carries calls from the Word side into the feature functions, and requests of the features back
 * out as events. Late-bound calls enter through the dispatch table, whose small adapters unpack
 * the arguments and call the same IVarnoke methods that early-bound callers use. Property setters
 * only store into state_, which the features reach through KernelApi, so the folders, document
 * name and Word version have to be set before an operation that depends on them. Methods that
 * start a feature run inside RunOperation, which gives them one settings-file session and reports
 * lost writes. FinalConstruct must have succeeded first, because the sub-objects are used without
 * a null test.
 */
#include "comserver/com/CVarnoke.h"

#include "claims/commands/ShowClaimFigInfo.h"
#include "comserver/com/CMPatternObject.h"
#include "comserver/com/ComText.h"
#include "comserver/com/KernelDispatch.h"
#include "comserver/com/ConditionReaders.h"
#include "comserver/com/EngineImageLinkSource.h"
#include "comserver/com/VndllVersion.h"
#include "doctools/RevisionTrace.h"
#include "foundation/store/IniFileSession.h"
#include "foundation/store/VersionText.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/frame/Messages.h"
#include "normaldrive/choices/FindChoices.h"
#include "output/html/HtmlGenerator.h"
#include "output/print/PageLog.h"
#include "output/print/PagePrint.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/Utf8.h"
#include "recognition/ede/EdePatternLoading.h"

namespace {

// Adapter between the generic Invoke call and the typed method. Expect stands first so that the
// argument count is settled before an index is read. Index 0 is the first declared parameter,
// although DISPPARAMS itself stores arguments last to first. The unnamed VARIANT is the slot for a
// return value; the methods called by these adapters yield nothing but an HRESULT.
HRESULT InvokeVarnokeKernel(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return s.VarnokeKernel(a.Int(0));
}
HRESULT InvokeHandleAfterSelect(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return s.Varnoke_HandleAfterSelect(a.Bstr(0));
}
HRESULT InvokeClaimFigNewInfo(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(2);
  return s.ClaimFigNewInfo(a.Bstr(0), a.Int(1));
}
HRESULT InvokeFindChoices(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return s.FindChoices(a.Bstr(0));
}
HRESULT InvokeRevTrace(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(3);
  return s.RevTrace(a.Int(0), a.Int(1), a.Int(2));
}
HRESULT InvokePageLog(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(2);
  return s.PageLog(a.Int(0), a.Int(1));
}
HRESULT InvokePagePrint(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(2);
  return s.PagePrint(a.Bstr(0), a.Int(1));
}
HRESULT InvokeHtmlCreate(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(3);
  return s.HtmlCreate(a.Bstr(0), a.Int(1), a.Bool(2));
}
HRESULT InvokeCreatePctE(IVarnoke& s, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return s.CreatePctE(a.Bstr(0));
}

using V = IVarnoke;
using namespace platform;
// A late-bound client may keep an id it looked up earlier and pass it straight to Invoke, so
// existing ids must not be renumbered. An id alone does not select a row: 14 stands twice, once
// for reading and once for writing IsFugouhyou, and the DISPATCH_ flag decides. A property with
// only a PROPERTYPUT row, such as DocName, cannot be read by a script.
constexpr DispatchEntry<IVarnoke> kTable[] = {
    {2, u"MPattern", DISPATCH_PROPERTYGET, &CallGetObject<V, IMPattern, &V::get_MPattern>},
    {3, u"Condition", DISPATCH_PROPERTYGET, &CallGetObject<V, ICondition, &V::get_Condition>},
    {4, u"RegistryKey", DISPATCH_PROPERTYPUT, &CallPutBstr<V, &V::put_RegistryKey>},
    {5, u"Result", DISPATCH_PROPERTYGET, &CallGetObject<V, IResult, &V::get_Result>},
    {6, u"CmdAnalysis", DISPATCH_PROPERTYGET, &CallGetObject<V, ICmdAnalysis, &V::get_CmdAnalysis>},
    {7, u"VarnokeKernel", DISPATCH_METHOD, &InvokeVarnokeKernel},
    {8, u"Varnoke_HandleAfterSelect", DISPATCH_METHOD, &InvokeHandleAfterSelect},
    {9, u"ClaimFigNewInfo", DISPATCH_METHOD, &InvokeClaimFigNewInfo},
    {10, u"FindChoices", DISPATCH_METHOD, &InvokeFindChoices},
    {11, u"PopUpPosX", DISPATCH_PROPERTYPUT, &CallPutInt<V, &V::put_PopUpPosX>},
    {12, u"PopUpPosY", DISPATCH_PROPERTYPUT, &CallPutInt<V, &V::put_PopUpPosY>},
    {13, u"PatternModifyByReg", DISPATCH_METHOD, &CallMethod0<V, &V::PatternModifyByReg>},
    {14, u"IsFugouhyou", DISPATCH_PROPERTYGET, &CallGetBool<V, &V::get_IsFugouhyou>},
    {14, u"IsFugouhyou", DISPATCH_PROPERTYPUT, &CallPutBool<V, &V::put_IsFugouhyou>},
    {15, u"Version", DISPATCH_PROPERTYGET, &CallGetBstr<V, &V::get_Version>},
    {16, u"DotFolder", DISPATCH_PROPERTYPUT, &CallPutBstr<V, &V::put_DotFolder>},
    {17, u"DocFolder", DISPATCH_PROPERTYPUT, &CallPutBstr<V, &V::put_DocFolder>},
    {18, u"DocName", DISPATCH_PROPERTYPUT, &CallPutBstr<V, &V::put_DocName>},
    {19, u"DelTextHidden", DISPATCH_PROPERTYPUT, &CallPutBool<V, &V::put_DelTextHidden>},
    {20, u"RevTraceReset", DISPATCH_METHOD, &CallMethod0<V, &V::RevTraceReset>},
    {21, u"RevTrace", DISPATCH_METHOD, &InvokeRevTrace},
    {22, u"PageLog", DISPATCH_METHOD, &InvokePageLog},
    {23, u"PagePrint", DISPATCH_METHOD, &InvokePagePrint},
    {24, u"NextCommand", DISPATCH_PROPERTYGET, &CallGetBstr<V, &V::get_NextCommand>},
    {25, u"DeleteRevisionConvert", DISPATCH_METHOD, &CallMethod0<V, &V::DeleteRevisionConvert>},
    {26, u"WordVersion", DISPATCH_PROPERTYPUT, &CallPutInt<V, &V::put_WordVersion>},
    {27, u"HtmlCreate", DISPATCH_METHOD, &InvokeHtmlCreate},
    {28, u"CreatePctE", DISPATCH_METHOD, &InvokeCreatePctE},
};

// Follows the COM rule for out parameters: the caller gets a counted reference of its own and must
// release it, while the member keeps its reference. An empty member, as after FinalRelease, gives
// S_OK with a null pointer, so the HRESULT alone does not prove that there is an object.
template <class T>
HRESULT HandOut(const ComPtr<T>& object, T** out) {
  if (out == nullptr) return E_POINTER;
  *out = object.Get();
  if (*out != nullptr) (*out)->AddRef();
  return S_OK;
}

}  // namespace

// The table has static storage, so the span stays valid as long as the module is loaded.
std::span<const DispatchEntry<IVarnoke>> VarnokeDispatchTable() { return kTable; }

// The interface bases are declared before CProxy_IVarnokeEvents in the class, so they are already
// constructed when their references are passed here. state_ and the other members are not, so the
// proxy's constructor must not call back into this object.
CVarnoke::CVarnoke()
    : CProxy_IVarnokeEvents(static_cast<IVarnoke&>(*this), static_cast<IConnectionPointContainer&>(*this)) {
  state_.Version = GetFileProductVersion(VndllModulePath()) + u" (" + GetPlatformBitsText() + u"bit)";
}

// Several bases derive from IUnknown, so each cast names the path to take. A request for IUnknown
// must give the same pointer every time, because COM clients compare it to tell whether two
// interfaces belong to one object. No reference is counted here; that is left to the caller.
void* CVarnoke::GetInterface(REFIID riid) {
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IVarnoke)
    return static_cast<IVarnoke*>(this);
  if (riid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  // IProvideClassInfo2 extends IProvideClassInfo, so the one pointer serves both ids.
  if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2)
    return static_cast<IProvideClassInfo2*>(this);
  return nullptr;
}

// Each step runs only while hr is still a success, so the first failure skips the rest and is the
// value returned.
HRESULT CVarnoke::FinalConstruct() {
  // In-process creation matters for the cast below: an object in another process would arrive as a
  // proxy, on which dynamic_cast cannot find CCondition.
  auto create = [](REFCLSID clsid, REFIID iid, auto& into) {
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(into.Out()));
  };
  HRESULT hr = create(CLSID_MPattern, IID_IMPattern, MPattern_);
  if (SUCCEEDED(hr)) hr = create(CLSID_Condition, IID_ICondition, Condition_);
  // Null when the object is of another class; ReadCondition then goes through the interface. The
  // pointer holds no reference of its own and is valid only as long as Condition_ is.
  if (SUCCEEDED(hr)) ownCondition_ = dynamic_cast<const CCondition*>(Condition_.Get());
  if (SUCCEEDED(hr)) hr = create(CLSID_Result, IID_IResult, Result_);
  if (SUCCEEDED(hr)) hr = create(CLSID_CmdAnalysis, IID_ICmdAnalysis, CmdAnalysis_);
  if (FAILED(hr)) FinalRelease();
  return hr;
}

void CVarnoke::FinalRelease() {
  MPattern_.Reset();
  // Cleared before Condition_ lets go, so that the borrowed pointer never outlives the object it
  // points to.
  ownCondition_ = nullptr;
  Condition_.Reset();
  CmdAnalysis_.Reset();
  Result_.Reset();
  EventConnectionPoint().Clear();
}

// The conversion finishes before the assignment, so when it fails the field keeps its old text.
// Guarded is needed because a C++ exception must not cross the COM boundary.
HRESULT CVarnoke::Store(std::u16string& field, BSTR value) {
  return Guarded([&] {
    field = BstrToString(value);
    return S_OK;
  });
}

HRESULT CVarnoke::get_MPattern(IMPattern** v) { return HandOut(MPattern_, v); }
HRESULT CVarnoke::get_Condition(ICondition** v) { return HandOut(Condition_, v); }
HRESULT CVarnoke::get_Result(IResult** v) { return HandOut(Result_, v); }
HRESULT CVarnoke::get_CmdAnalysis(ICmdAnalysis** v) { return HandOut(CmdAnalysis_, v); }
HRESULT CVarnoke::put_RegistryKey(BSTR v) { return Store(state_.RegistryKey, v); }
HRESULT CVarnoke::put_DotFolder(BSTR v) { return Store(state_.DotFolder, v); }
HRESULT CVarnoke::put_DocFolder(BSTR v) { return Store(state_.DocFolder, v); }
HRESULT CVarnoke::put_DocName(BSTR v) { return Store(state_.DocName, v); }
// A plain number is stored without allocating, so this needs no Guarded, unlike the text setters
// that go through Store.
HRESULT CVarnoke::put_PopUpPosX(std::int32_t v) {
  state_.PopUpPosX = v;
  return S_OK;
}
HRESULT CVarnoke::put_PopUpPosY(std::int32_t v) {
  state_.PopUpPosY = v;
  return S_OK;
}
HRESULT CVarnoke::get_IsFugouhyou(VARIANT_BOOL* v) {
  if (v == nullptr) return E_POINTER;
  *v = state_.IsFugouhyou;
  return S_OK;
}
HRESULT CVarnoke::put_IsFugouhyou(VARIANT_BOOL v) {
  state_.IsFugouhyou = v;
  return S_OK;
}
HRESULT CVarnoke::put_DelTextHidden(VARIANT_BOOL v) {
  state_.DelTextHidden = v;
  return S_OK;
}
HRESULT CVarnoke::put_WordVersion(std::int32_t v) {
  state_.WordVersion = v;
  return S_OK;
}
HRESULT CVarnoke::get_Version(BSTR* v) { return Guarded([&] { return CopyOut(state_.Version, v); }); }
// An operation can leave here the name of a macro for the Word side to run next; command 1905, for
// one, sets VBA_RevDelVisibleConvert. Reading does not clear the text.
HRESULT CVarnoke::get_NextCommand(BSTR* v) { return Guarded([&] { return CopyOut(state_.NextCommand, v); }); }
HRESULT CVarnoke::CreatePctE(BSTR) { return S_OK; }

// One call of the Word side that runs an operation: its stores on the
// settings file share one reading of it and write their changes once, when
// the operation returns (or ends with an error). A settings file too large to
// read is said once in the object's life: every later call goes on with the
// defaults as quietly as this one did.
template <class F>
HRESULT CVarnoke::RunOperation(F&& operation) {
  return platform::Guarded([&]() -> HRESULT {
    const std::u16string path = SettingsFilePath(*this);
    // What is known about write rights belongs to one file. When the path changes, the knowledge
    // is dropped, so a refusal on the old file does not influence what is told about the new one.
    if (path != settingsWritesPath_) {
      settingsWritesPath_ = path;
      settingsWrites_ = SettingsWrites::Unknown;
    }
    IniFileSession settings(path);
    // Kept aside because trouble with the settings file changes only the messages, not the HRESULT
    // of the operation. An exception thrown here skips all the steps below and leaves through
    // Guarded.
    const HRESULT result = operation();
    // What the call changed but could not write is lost: said, not dropped
    // quietly. Only a file that this user may not write, as at the calls
    // before, is no news; and a file that the call's stores found too large
    // to read is said below, once.
    const IniWriteFailure failure = settings.End();
    // Must come before the NoRights test: a call that wrote once and was then refused counts as a
    // file that stopped being writable, and is told.
    if (settings.Wrote()) settingsWrites_ = SettingsWrites::Written;
    bool tell = failure != IniWriteFailure::None && !(failure == IniWriteFailure::Unread && settings.FileTooLarge());
    // Traced over calls: a refusal in state Unknown gives tell = false and state Refused, so
    // further refusals stay quiet too. After a call that wrote, the state is Written; the next
    // refusal gives tell = true once and sets Refused again.
    if (failure == IniWriteFailure::NoRights) {
      tell = settingsWrites_ == SettingsWrites::Written;
      settingsWrites_ = SettingsWrites::Refused;
    }
    if (tell) {
      CCustomMessageBox box;
      InitMessageBox(*this, box);
      TellSettingsNotWritten(box, u"設定ファイル", path);
      // The message names no reason; a caller that asks for the thread's
      // description (a host printing what went wrong) learns it, the call
      // itself having succeeded.
      std::string why = "the changes of this call were not written to the settings file " +
                        platform::Utf16ToUtf8(path);
      if (!settings.EndReason().empty()) (why += ": ") += settings.EndReason();
      platform::SetErrorDescription(std::move(why));
    }
    if (settings.FileTooLarge() && !settingsTooLargeTold_) {
      // Set before the box opens, so that a call coming in while it is shown finds the flag and
      // does not open a second one.
      settingsTooLargeTold_ = true;
      CCustomMessageBox box;
      InitMessageBox(*this, box);
      TellSettingsFileTooLarge(box, SettingsFilePath(*this));
    }
    return result;
  });
}

// The dispatcher's outcome is not passed on: the Word side sees S_OK for any code unless something
// throws.
HRESULT CVarnoke::VarnokeKernel(std::int32_t driveCode) {
  return RunOperation([&] {
    DispatchDriveCode(*this, driveCode);
    return S_OK;
  });
}
HRESULT CVarnoke::Varnoke_HandleAfterSelect(BSTR prm) {
  return RunOperation([&] {
    // Converted inside the lambda, so that running out of memory here is caught by the Guarded in
    // RunOperation.
    DispatchAction(*this, BstrToString(prm));
    return S_OK;
  });
}
// The leading :: in the call is required. Inside the class the plain name finds this member first
// and hides the feature function of the same name; the other forwarding methods below use it for
// the same reason.
HRESULT CVarnoke::FindChoices(BSTR choicesStr) {
  return RunOperation([&] {
    ::FindChoices(*this, BstrToString(choicesStr));
    return S_OK;
  });
}
HRESULT CVarnoke::ClaimFigNewInfo(BSTR caption, std::int32_t num) {
  return RunOperation([&] {
    ::ClaimFigNewInfo(*this, BstrToString(caption), num);
    return S_OK;
  });
}
HRESULT CVarnoke::PatternModifyByReg() {
  return RunOperation([&] {
    ApplyEdePrm(static_cast<CMPatternObject&>(*MPattern_.Get()).Patterns(), state_.DotFolder, u"", u"",
                u"", u"");
    return S_OK;
  });
}
// WithFugouXml counts only as VARIANT_TRUE (-1): a 1 from the Word side is
// false. A type other than 0, 1 and 2 is refused unheard.
HRESULT CVarnoke::HtmlCreate(BSTR htmlSource, std::int32_t htmlType, VARIANT_BOOL withFugouXml) {
  return RunOperation([&] {
    // The one operation here whose outcome decides the HRESULT: false from GenerateHtml becomes
    // E_INVALIDARG. The link source is a temporary that lives until this return expression is
    // finished, so GenerateHtml may use it during the call but must not keep a reference to it.
    return ::GenerateHtml(*this, BstrToString(htmlSource), htmlType, withFugouXml == VARIANT_TRUE,
                          EngineImageLinkSource(*this))
               ? S_OK
               : E_INVALIDARG;
  });
}

HRESULT CVarnoke::RevTraceReset() {
  return RunOperation([&] {
    ::RevTraceReset(*this);
    return S_OK;
  });
}
HRESULT CVarnoke::RevTrace(std::int32_t revType, std::int32_t rangeStart, std::int32_t rangeEnd) {
  return RunOperation([&] {
    ::RevTrace(*this, revType, rangeStart, rangeEnd);
    return S_OK;
  });
}
HRESULT CVarnoke::PageLog(std::int32_t fromPage, std::int32_t toPage) {
  return RunOperation([&] {
    ::PageLog(*this, fromPage, toPage);
    return S_OK;
  });
}
HRESULT CVarnoke::PagePrint(BSTR prm, std::int32_t totalPage) {
  return RunOperation([&] {
    ::PagePrint(*this, BstrToString(prm), totalPage);
    return S_OK;
  });
}
HRESULT CVarnoke::DeleteRevisionConvert() {
  return RunOperation([&] {
    ::DeleteRevisionConvert(*this);
    return S_OK;
  });
}

// The out pointer is nulled even though the call fails, so that a client ignoring the HRESULT does
// not use a stray value. Clients have to ask for the point by its id through FindConnectionPoint.
HRESULT CVarnoke::EnumConnectionPoints(IEnumConnectionPoints** e) {
  if (e != nullptr) *e = nullptr;
  return E_NOTIMPL;
}

// The caller receives a counted reference and must release it. For an id other than that of the
// events, the out pointer is null and the result CONNECT_E_NOCONNECTION.
HRESULT CVarnoke::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (point == nullptr) return E_POINTER;
  *point = nullptr;
  if (riid != DIID__IVarnokeEvents) return CONNECT_E_NOCONNECTION;
  *point = &EventConnectionPoint();
  (*point)->AddRef();
  return S_OK;
}

HRESULT CVarnoke::GetClassInfo(ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

// Lets a host find the event interface without a type library: it passes the id it gets here to
// FindConnectionPoint. The default source is the only kind answered.
HRESULT CVarnoke::GetGUID(DWORD kind, GUID* guid) {
  if (guid == nullptr) return E_POINTER;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *guid = DIID__IVarnokeEvents;
  return S_OK;
}

// The returned reference is not a snapshot. With our own object it is the condition's live text;
// otherwise it is `copy`, which the next read of the same text overwrites. A caller that needs the
// value for longer must copy it.
const std::u16string& CVarnoke::ReadCondition(HRESULT (ICondition::*get)(BSTR*),
                                             const std::u16string& (CCondition::*text)() const,
                                             std::u16string& copy) {
  if (ownCondition_ != nullptr) return (ownCondition_->*text)();
  Bstr read;
  // Only lack of memory is raised. Any other failing HRESULT is passed over, and the copy takes
  // whatever `read` then holds.
  if ((Condition_.Get()->*get)(read.Out()) == E_OUTOFMEMORY) throw std::bad_alloc();
  copy = read.Str();
  return copy;
}
// Each of these five getters has its own slot in conditionCopies_, so references to, say, the left
// and right text can be held side by side. A new getter needs a new slot and a larger array.
const std::u16string& CVarnoke::GetSelEndLeft() {
  return ReadCondition(&ICondition::get_SelEndLeft, &CCondition::SelEndLeftText, conditionCopies_[0]);
}
const std::u16string& CVarnoke::GetSelEndRight() {
  return ReadCondition(&ICondition::get_SelEndRight, &CCondition::SelEndRightText, conditionCopies_[1]);
}
const std::u16string& CVarnoke::GetSelText() {
  return ReadCondition(&ICondition::get_SelText, &CCondition::SelTextText, conditionCopies_[2]);
}
const std::u16string& CVarnoke::GetWholeText() {
  return ReadCondition(&ICondition::get_WholeText, &CCondition::WholeTextText, conditionCopies_[3]);
}
const std::u16string& CVarnoke::GetDocumentName() {
  return ReadCondition(&ICondition::get_DocumentName, &CCondition::DocumentNameText,
                       conditionCopies_[4]);
}
std::u16string CVarnoke::GetCurrentFieldHeading() { return GetFieldHeading(false); }
std::u16string CVarnoke::GetFieldHeading(bool paragraphOnly) {
  return FieldHeadingBeforeCaret(GetSelEndLeft(), paragraphOnly);
}
// Built from state_ at each call and not cached, so a folder changed by the Word side counts from
// the next call on.
std::u16string CVarnoke::GetWorkFolder() { return WorkFolderOf(state_.DocFolder, state_.DotFolder); }
std::u16string CVarnoke::GetHelpFilePath() { return HelpFilePathOf(state_.DotFolder); }

// Word has undo records from 2010 on. WordVersion is compared as a year: 2010 fires the event,
// 2007 does not. UndoRecordEnd makes the same test, so start and end stay paired as long as the
// version does not change between them.
void CVarnoke::UndoRecordStart(std::u16string_view label) {
  if (state_.WordVersion > 2009) Fire_UndoRecordStart(label);
}
void CVarnoke::UndoRecordEnd() {
  if (state_.WordVersion > 2009) Fire_UndoRecordEnd();
}
// The caret goes home first, and the expansion is sent after it. With position 120 and offset 20
// the second event carries 0 and 100. Without expand, both numbers are ignored and only the move
// is fired.
void CVarnoke::SelectFromHome(bool expand, std::int32_t position, std::int32_t offset) {
  Fire_SelectionHome();
  if (expand) Fire_SelectionExpand(0, position - offset);
}
void CVarnoke::CommentListDoc() { Fire_CommentListDoc(); }
void CVarnoke::DeleteAllComment() { Fire_DeleteAllComment(); }
void CVarnoke::HiddenTextVisibleToggle() { Fire_HiddenTextVisibleToggle(); }
void CVarnoke::RevDelHiddenOff() { Fire_RevDelHiddenOff(); }
void CVarnoke::TrackRevisionsToggle() { Fire_TrackRevisionsToggle(); }
