// host/vnword/VnwordSession.h - one Word session talking to the kernel object.
//
// Makes each call as the template's macros do: fill the Condition object once
// from the active document, empty MenuString and set DriveType to 0, call the
// member, then print the status text, parse MenuString into the menu (kept for
// Pick) and follow a new NextCommand. Every event fired during a call is
// carried out on the WordSide before the fire returns and printed as
// "event: ...". RecognizedStr is never typed here: the drives type a chosen
// candidate themselves.
//
// Output lines (UTF-8, one fact each): "event: Name(args)" (only while
// PrintEvents is on: what the events did shows in the documents printed at
// the end), "status: text",
// "menu: <indent>ID. caption [flags]", "next: name" (VBA_RevDelVisibleConvert
// is then run: RevTraceReset, RevTrace per revision, DeleteRevisionConvert;
// VBA_PrintOnlyPageRev and VBA_PrintOnlyPageDecoration1 to 4: PageLog(-1, -1),
// PageLog per revision or decorated stretch with the pages it lies on
// (PageModel.h), PagePrint with the words for what was looked for),
// "call: HtmlCreate(type, True|False)" when an export macro (VBA_HtmlCreate,
// VBA_MhtmlCreate, VBA_MhtmlCreateWithXml, VBA_MhtmlCreateWithXmlUpdate) hands
// the document's body to the kernel,
// "run: macro(parameter)" for a template macro this Word side does not have,
// "find: ..." for the search that VBA_FindWildCard asks for, "error: ..." for
// an event that could not be decoded, "failed: why" for an event the Word
// side could not carry out (its fire then fails), "newdoc: paragraphs" with
// the whole text of a document that an event added.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/vnword/EventSink.h"
#include "host/vnword/HtmlMacros.h"
#include "host/vnword/MenuTree.h"
#include "host/vnword/WordSide.h"
#include "platform/com/Automation.h"

struct SessionEnvironment {
  std::u16string dotFolder;
  std::u16string docFolder;
  std::u16string docName;
  std::int32_t wordVersion = 2016;
};

class VnwordSession {
 public:
  /// word and out must outlive the session.
  VnwordSession(WordSide& word, std::ostream& out) : word_(word), out_(out) {}
  ~VnwordSession();
  // Holds a connection cookie that must be unadvised exactly once.
  VnwordSession(const VnwordSession&) = delete;
  VnwordSession& operator=(const VnwordSession&) = delete;

  /// Creates the object of progId through the registry and connects to it.
  /// False with a message in error when it cannot.
  bool Create(std::u16string_view progId, std::string& error);
  /// Connects to an existing kernel object: takes its Condition and Result
  /// objects and advises the sink on its event connection point.
  bool Connect(platform::ComPtr<IDispatch> varnoke, std::string& error);

  /// Stores the environment properties (DotFolder, DocFolder, DocName,
  /// WordVersion, IsFugouhyou false, PopUpPosX/Y 0), then prepares the
  /// pattern set as the template does at start-up: PatternInit_EDE,
  /// PatternModifyByReg (the user's EDE words), PatternInit.
  bool SetEnvironment(const SessionEnvironment& env, std::string& error);
  bool SetWordVersion(std::int32_t year, std::string& error);

  /// VarnokeKernel(code) with the full call sequence.
  bool Drive(std::int32_t code, std::string& error);
  /// Varnoke_HandleAfterSelect(parameter) with the full call sequence.
  bool HandleAfterSelect(std::u16string_view parameter, std::string& error);
  /// Chooses an item of the menu that the last call published (see
  /// FindMenuEntry): "HandleAfterSelect" items go back with their Parameter
  /// unchanged, "VNHdl_FindChoices" calls FindChoices with it; other macros are
  /// printed as "run:". False for no menu, no such item, a sub-menu or a
  /// disabled item.
  bool Pick(std::u16string_view choice, std::string& error);

  /// The Version text of the kernel object.
  bool Version(std::u16string& version, std::string& error);

  [[nodiscard]] const std::vector<MenuEntry>& Menu() const { return menu_; }

  /// What the kernel said of its calls that succeeded, since the last take,
  /// in order: the thread's error description (ErrorDescription.h) that a
  /// call left, such as why its settings were not written. A description
  /// left before a call is dropped, never taken for the call's.
  [[nodiscard]] std::vector<std::string> TakeNotes();

  /// Whether every fired event is printed as "event: Name(args)" (off at
  /// first). Events the Word side cannot decode or carry out are printed
  /// ("error:", "failed:") either way.
  void PrintEvents(bool on) { printEvents_ = on; }

 private:
  bool Call(std::u16string_view member, std::vector<OwnedVariant> args, std::string& error);
  /// One method of `object`, its error description kept as a note when it succeeded.
  HRESULT CallNoted(AutomationObject& object, std::u16string_view member, std::vector<OwnedVariant> args);
  bool FillCondition(std::string& error);
  bool PreparePatterns(std::string& error);
  bool AfterCall(std::string& error);
  /// Carries out "VBA_FindWildCard[…]" on the active document and prints
  /// "find: TEXT at POSITION" or "find: nothing".
  void FindWildCard(std::u16string_view characterClass);
  bool RevDelVisibleConvert(std::string& error);
  bool PrintOnlyPages(const std::vector<std::pair<std::size_t, std::size_t>>& stretches,
                      std::u16string_view words, std::string& error);
  bool PrintOnlyPageRev(std::string& error);
  bool PrintOnlyPageDecoration(int code, std::string& error);
  bool HtmlCreate(const HtmlMacro& macro, std::string& error);
  HRESULT OnEvent(const HostEvent& event);
  void OnBadEvent(DISPID dispid, HRESULT hr);
  void PrintMenu();

  WordSide& word_;
  std::ostream& out_;
  AutomationObject varnoke_;
  AutomationObject condition_;
  AutomationObject result_;
  platform::ComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
  std::vector<MenuEntry> menu_;
  std::u16string lastNextCommand_;
  int nextDepth_ = 0;
  bool printEvents_ = false;
  std::vector<std::string> notes_;
};

/// "8007000E"-style text of an HRESULT for messages.
[[nodiscard]] std::string HResultText(HRESULT hr);
