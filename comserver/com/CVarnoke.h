// comserver/com/CVarnoke.h - the kernel object (coclass Varnoke).
//
// Holds the four sub-objects (MPattern, Condition, Result, CmdAnalysis), the
// connection point of _IVarnokeEvents, the environment set by the Word side
// and the state the features keep between calls. It implements IVarnoke for
// the Word side and KernelApi for the features. Apartment-threaded: every
// call and event runs on Word's thread; members may be re-entered from an
// event handler.
#pragma once

#include <span>
#include <string>

#include "comserver/com/CCondition.h"
#include "comserver/com/CProxy_IVarnokeEvents.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

std::span<const platform::DispatchEntry<IVarnoke>> VarnokeDispatchTable();

class CVarnoke : public platform::DispatchImpl<IVarnoke, &VarnokeDispatchTable>,
                 public IConnectionPointContainer,
                 public IProvideClassInfo2,
                 public CProxy_IVarnokeEvents,
                 public platform::ComObjectRoot {
 public:
  /// Start values of every field; Version is the module's product version
  /// followed by " (64bit)" (the pointer width of the build).
  CVarnoke();
  CVarnoke(const CVarnoke&) = delete;  // a COM object lives at one address
  CVarnoke& operator=(const CVarnoke&) = delete;

  void* GetInterface(REFIID riid);
  /// Creates MPattern, Condition, Result and CmdAnalysis, in this order,
  /// through CoCreateInstance. When one fails, those already made are
  /// released and its HRESULT is returned: the object is not created.
  HRESULT FinalConstruct();
  /// Releases MPattern, Condition, CmdAnalysis and Result, and every sink.
  void FinalRelease();

  // --- IVarnoke
  HRESULT get_MPattern(IMPattern** value) override;
  HRESULT get_Condition(ICondition** value) override;
  HRESULT put_RegistryKey(BSTR value) override;
  HRESULT get_Result(IResult** value) override;
  HRESULT get_CmdAnalysis(ICmdAnalysis** value) override;
  HRESULT VarnokeKernel(std::int32_t driveCode) override;
  HRESULT Varnoke_HandleAfterSelect(BSTR prm) override;
  HRESULT ClaimFigNewInfo(BSTR caption, std::int32_t num) override;
  HRESULT FindChoices(BSTR choicesStr) override;
  HRESULT put_PopUpPosX(std::int32_t value) override;
  HRESULT put_PopUpPosY(std::int32_t value) override;
  HRESULT PatternModifyByReg() override;
  HRESULT get_IsFugouhyou(VARIANT_BOOL* value) override;
  HRESULT put_IsFugouhyou(VARIANT_BOOL value) override;
  HRESULT get_Version(BSTR* value) override;
  HRESULT put_DotFolder(BSTR value) override;
  HRESULT put_DocFolder(BSTR value) override;
  HRESULT put_DocName(BSTR value) override;
  HRESULT put_DelTextHidden(VARIANT_BOOL value) override;
  HRESULT RevTraceReset() override;
  HRESULT RevTrace(std::int32_t revType, std::int32_t rangeStart, std::int32_t rangeEnd) override;
  HRESULT PageLog(std::int32_t fromPage, std::int32_t toPage) override;
  HRESULT PagePrint(BSTR prm, std::int32_t totalPage) override;
  HRESULT get_NextCommand(BSTR* value) override;
  HRESULT DeleteRevisionConvert() override;
  HRESULT put_WordVersion(std::int32_t value) override;
  HRESULT HtmlCreate(BSTR htmlSource, std::int32_t htmlType, VARIANT_BOOL withFugouXml) override;
  HRESULT CreatePctE(BSTR htmlSource) override;

  // --- IConnectionPointContainer: one point, for DIID__IVarnokeEvents.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** e) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

  // --- IProvideClassInfo2: the default source is DIID__IVarnokeEvents.
  HRESULT GetClassInfo(ITypeInfo** info) override;
  HRESULT GetGUID(DWORD kind, GUID* guid) override;

  // --- KernelApi
  IMPattern& MPatternObject() override { return *MPattern_.Get(); }
  ICondition& ConditionObject() override { return *Condition_.Get(); }
  IResult& ResultObject() override { return *Result_.Get(); }
  ICmdAnalysis& CmdAnalysisObject() override { return *CmdAnalysis_.Get(); }
  KernelState& State() override { return state_; }
  const std::u16string& GetSelEndLeft() override;
  const std::u16string& GetSelEndRight() override;
  const std::u16string& GetSelText() override;
  const std::u16string& GetWholeText() override;
  const std::u16string& GetDocumentName() override;
  std::u16string GetCurrentFieldHeading() override;
  std::u16string GetFieldHeading(bool paragraphOnly) override;
  std::u16string GetWorkFolder() override;
  std::u16string GetHelpFilePath() override;
  void UndoRecordStart(std::u16string_view label) override;
  void UndoRecordEnd() override;
  void SelectFromHome(bool expand, std::int32_t position, std::int32_t offset) override;
  void CommentListDoc() override;
  void DeleteAllComment() override;
  void HiddenTextVisibleToggle() override;
  void RevDelHiddenOff() override;
  void TrackRevisionsToggle() override;

 private:
  /// Runs one operation of the Word side inside a session of the settings
  /// file; tells once that the file is too large to read. Changes it could
  /// not write are told (message 175), and their reason, with the file's
  /// path, is left as the thread's error description (ErrorDescription.h).
  template <class F>
  HRESULT RunOperation(F&& operation);
  /// The condition's text that `get` reads: straight from our own Condition
  /// object, else read through ICondition into `copy` (kept for the caller).
  const std::u16string& ReadCondition(HRESULT (ICondition::*get)(BSTR*),
                                      const std::u16string& (CCondition::*text)() const,
                                      std::u16string& copy);
  HRESULT Store(std::u16string& field, BSTR value);

  platform::ComPtr<ICmdAnalysis> CmdAnalysis_;
  platform::ComPtr<ICondition> Condition_;
  /// Condition_ itself when it is our own class (always, unless the class
  /// registration was replaced); its texts are then read without a copy.
  const CCondition* ownCondition_ = nullptr;
  std::u16string conditionCopies_[5];
  platform::ComPtr<IMPattern> MPattern_;
  platform::ComPtr<IResult> Result_;
  KernelState state_;
  bool settingsTooLargeTold_ = false;
  /// Whether the calls could write the settings file (settingsWritesPath_)
  /// the last time one wrote or tried to: a file that this user may not
  /// write from the first call on is no news at each call (the host says it
  /// once); one that stops being writable after writes went through is.
  enum class SettingsWrites { Unknown, Written, Refused };
  SettingsWrites settingsWrites_ = SettingsWrites::Unknown;
  std::u16string settingsWritesPath_;
};
