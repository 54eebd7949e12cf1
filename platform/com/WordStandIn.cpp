/*
 * Plays Word's automation object inside this process, taking its replies from the current
 * WordAnswers at the moment of each call. InstallWordStandIn registers the class and its ProgID,
 * and a WordApplication becomes usable once FinalConstruct has set running_. Calls then reach the
 * lambdas of the two dispatch tables, which check the arguments and hand the work to the object's
 * methods. Those methods keep one order: refuse when not running, let Fails log the call and
 * decide its fate, and only then answer.
 */
#include "platform/com/WordStandIn.h"

#include <array>
#include <span>
#include <string>

#include "platform/com/Bstr.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ComRuntime.h"
#include "platform/com/Dispatch.h"
#include "platform/os/Processes.h"
#include "platform/ui/WordAnswers.h"

namespace platform {
namespace {

constexpr HRESULT kCallFailed = static_cast<HRESULT>(0x800706BEu);       // RPC_S_CALL_FAILED
constexpr HRESULT kServerExecFailure = static_cast<HRESULT>(0x80080005u);  // CO_E_SERVER_EXEC_FAILURE
constexpr HRESULT kDisconnected = static_cast<HRESULT>(0x80010108u);       // RPC_E_DISCONNECTED
constexpr std::int32_t kUserTemplatesPath = 2;                             // wdUserTemplatesPath

/// Logs the call and tells whether it is the one that fails.
bool Fails(std::u16string_view member, std::u16string call) {
  const auto& answers = CurrentWordAnswers();
  const bool fails = !answers || answers->failingCall == member;
  LogWordCall(fails ? call + u" failed" : std::move(call));
  return fails;
}

HRESULT AnswerText(VARIANT* result, std::u16string_view text) {
  SetResultBstr(result, MakeBstr(text));
  return S_OK;
}

// Two distinct empty interfaces give each object its own DispatchEntry type, so a handler written
// for one cannot be put in the other's table.
struct IWordOptions : IDispatch {};
struct IWordApplication : IDispatch {};

class WordOptions;
class WordApplication;
// Declared ahead because the classes take the tables' addresses as template arguments; defined
// after them because the handlers need the complete WordApplication.
std::span<const DispatchEntry<IWordOptions>> OptionsTable();
std::span<const DispatchEntry<IWordApplication>> ApplicationTable();

// Holds no state and no link to the application that handed it out, so its property does not
// depend on running_.
class WordOptions : public DispatchImpl<IWordOptions, &OptionsTable>, public ComObjectRoot {
 public:
  void* GetInterface(REFIID riid) {
    if (riid == IID_IUnknown || riid == IID_IDispatch) return static_cast<IDispatch*>(this);
    return nullptr;
  }
};

class WordApplication : public DispatchImpl<IWordApplication, &ApplicationTable>,
                        public ComObjectRoot {
 public:
  HRESULT FinalConstruct() {
    const auto& answers = CurrentWordAnswers();
    // Tested before Fails, which would otherwise log a "Create" and turn absent answers into
    // kServerExecFailure.
    if (!answers) return REGDB_E_CLASSNOTREG;
    if (Fails(u"Create", u"Create")) return kServerExecFailure;
    // Reached only when creation succeeds, so a failed one leaves no process record. When the
    // answers hide Word, processId_ stays 0 and Quit has no record to end.
    if (answers->listed) processId_ = StartProcessRecord(u"WINWORD.EXE", answers->wow64);
    running_ = true;
    return S_OK;
  }
  void* GetInterface(REFIID riid) {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_WordApplication)
      return static_cast<IDispatch*>(this);
    return nullptr;
  }

  // The value is logged, as in "Visible=True", but not stored.
  HRESULT PutFlag(std::u16string_view member, bool value) {
    if (!running_) return kDisconnected;
    return Fails(member, std::u16string(member) + (value ? u"=True" : u"=False")) ? kCallFailed : S_OK;
  }
  HRESULT GetText(std::u16string_view member, VARIANT* result) {
    if (!running_) return kDisconnected;
    if (Fails(member, std::u16string(member))) return kCallFailed;
    const auto& a = *CurrentWordAnswers();
    // Any member other than "Version" gets the startup path, so a new text property needs its own
    // case here.
    return AnswerText(result, member == u"Version" ? a.version : a.startupPath);
  }
  HRESULT GetOptions(VARIANT* result) {
    if (!running_) return kDisconnected;
    if (Fails(u"Options", u"Options")) return kCallFailed;
    IDispatch* options = nullptr;
    const HRESULT hr =
        ComObject<WordOptions>::CreateInstance(IID_IDispatch, reinterpret_cast<void**>(&options));
    if (FAILED(hr)) return hr;
    // The caller wants no result, so the reference just created is given back here; otherwise it
    // passes to the VARIANT, whose clearing releases it.
    if (result == nullptr) {
      options->Release();
      return S_OK;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = options;
    return S_OK;
  }
  HRESULT Quit() {
    if (!running_) return kDisconnected;
    // A failing Quit returns before any state changes: the record stays, and later calls are still
    // answered.
    if (Fails(u"Quit", u"Quit")) return kCallFailed;
    if (processId_ != 0) EndProcessRecord(processId_);
    processId_ = 0;
    running_ = false;
    return S_OK;
  }

 private:
  bool running_ = false;
  DWORD processId_ = 0;
};

// The unchecked downcast holds because WordApplication is the class that uses ApplicationTable.
WordApplication& App(IWordApplication& self) { return static_cast<WordApplication&>(self); }

std::span<const DispatchEntry<IWordOptions>> OptionsTable() {
  static const std::array<DispatchEntry<IWordOptions>, 1> table{{
      {1, u"DefaultFilePath", DISPATCH_PROPERTYGET,
       [](IWordOptions&, const DispatchArgs& a, VARIANT* r) -> HRESULT {
         a.Expect(1);
         const std::int32_t kind = a.Int(0);
         const std::string digits = std::to_string(kind);
         if (Fails(u"DefaultFilePath",
                   u"DefaultFilePath(" + std::u16string(digits.begin(), digits.end()) + u")"))
           return kCallFailed;
         // Checked after logging, so a request for kind 5 is logged as "DefaultFilePath(5)" and
         // then gets E_INVALIDARG.
         if (kind != kUserTemplatesPath) return E_INVALIDARG;
         return AnswerText(r, CurrentWordAnswers()->userTemplatesPath);
       }},
  }};
  return table;
}

std::span<const DispatchEntry<IWordApplication>> ApplicationTable() {
  static const std::array<DispatchEntry<IWordApplication>, 6> table{{
      {1, u"Visible", DISPATCH_PROPERTYPUT,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT*) -> HRESULT {
         a.Expect(1);
         return App(s).PutFlag(u"Visible", a.Bool(0) != VARIANT_FALSE);
       }},
      {2, u"ScreenUpdating", DISPATCH_PROPERTYPUT,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT*) -> HRESULT {
         a.Expect(1);
         return App(s).PutFlag(u"ScreenUpdating", a.Bool(0) != VARIANT_FALSE);
       }},
      {3, u"Version", DISPATCH_PROPERTYGET,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT* r) -> HRESULT {
         a.Expect(0);
         return App(s).GetText(u"Version", r);
       }},
      {4, u"Options", DISPATCH_PROPERTYGET,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT* r) -> HRESULT {
         a.Expect(0);
         return App(s).GetOptions(r);
       }},
      {5, u"StartupPath", DISPATCH_PROPERTYGET,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT* r) -> HRESULT {
         a.Expect(0);
         return App(s).GetText(u"StartupPath", r);
       }},
      {6, u"Quit", DISPATCH_METHOD,
       [](IWordApplication& s, const DispatchArgs& a, VARIANT*) -> HRESULT {
         // SaveChanges, OriginalFormat and RouteDocument: optional, unused.
         if (a.Count() > 3) return DISP_E_BADPARAMCOUNT;
         return App(s).Quit();
       }},
  }};
  return table;
}

}  // namespace

void InstallWordStandIn() {
  static bool installed = false;
  if (installed) return;
  IUnknown* factory = nullptr;
  if (FAILED(CreateClassFactory<WordApplication>(IID_IUnknown, reinterpret_cast<void**>(&factory))))
    return;
  DWORD cookie = 0;
  const HRESULT hr = CoRegisterClassObject(CLSID_WordApplication, factory, CLSCTX_LOCAL_SERVER,
                                           REGCLS_MULTIPLEUSE, &cookie);
  factory->Release();  // the registration holds its own reference
  if (FAILED(hr)) return;
  RegisterProgIdInProcess(u"Word.Application", CLSID_WordApplication);
  // Set only after both registrations, so an attempt that returned early is tried again by the
  // next call.
  installed = true;
}

}  // namespace platform
