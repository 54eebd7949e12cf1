// tests/support/KernelHarness.h - a real kernel object with a recording Word side, for feature tests.
//
// Registers the server's classes in-process, creates the kernel object through
// COM as the Word side does, advises a sink that writes every event as one
// readable line ("SelectionExpand(2, 0)", "TypeText(制御部１０)"), and gives the
// features' KernelApi. Settings live in a fresh file-system root per harness
// (DotFolder "C:\dot"). Link the test with vn_comserver.
//
//   KernelHarness h;
//   h.SetCaretText(u"…制御", u"が…");
//   Activate(h.Api());
//   EXPECT_THAT(h.events, ElementsAre("SelectionExpand(2, 0)", …));
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/api/KernelApi.h"
#include "kernel/api/VarnokeEvents.h"
#include "comserver/com/CVarnoke.h"
#include "comserver/com/ServerRegistration.h"
#include "tests/support/UncountedEventSink.h"
#include "foundation/store/IniFile.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

/// Records each event as "Name(arg, arg, …)": texts as they are, numbers in
/// decimal, arguments in declared order. An event whose line `fails` accepts
/// is recorded and answered with DISP_E_EXCEPTION, as a Word side that could
/// not carry it out answers.
class EventLineSink : public UncountedEventSink {
 public:
  std::vector<std::string>* lines = nullptr;
  std::function<bool(const std::string&)> fails;

  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override {
    const VarnokeEventInfo* info = FindVarnokeEvent(id);
    std::string line = info ? std::string(info->name) : "Event" + std::to_string(id);
    line += "(";
    for (UINT i = 0; i < p->cArgs; ++i) {
      const VARIANT& v = p->rgvarg[p->cArgs - 1 - i];  // arguments arrive in reverse order
      if (i) line += ", ";
      if (v.vt == VT_BSTR) line += platform::Utf16ToUtf8(platform::BstrToString(v.bstrVal));
      else if (v.vt == VT_I2) line += std::to_string(v.iVal);
      else if (v.vt == VT_I4) line += std::to_string(v.lVal);
      else if (v.vt == VT_R4) line += std::to_string(v.fltVal);
    }
    line += ")";
    const bool failed = fails && fails(line);
    if (lines) lines->push_back(std::move(line));
    return failed ? DISP_E_EXCEPTION : S_OK;
  }
};

class KernelHarness {
 public:
  std::vector<std::string> events;

  KernelHarness() {
    EXPECT_TRUE(root_.Ready()) << "no temporary root at " << root_.Path();
    for (const auto& c : ServerClasses()) {
      platform::ComPtr<IUnknown> factory;
      c.createFactory(IID_IUnknown, reinterpret_cast<void**>(factory.Out()));
      DWORD cookie = 0;
      CoRegisterClassObject(*c.clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
      cookies_.push_back(cookie);
    }
    EXPECT_EQ(CoCreateInstance(CLSID_Varnoke, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke,
                               reinterpret_cast<void**>(varnoke_.Out())),
              S_OK);
    sink_.lines = &events;
    platform::ComPtr<IConnectionPointContainer> cpc;
    varnoke_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out()));
    cpc->FindConnectionPoint(DIID__IVarnokeEvents, cp_.Out());
    cp_->Advise(&sink_, &adviseCookie_);
    Put(&IVarnoke::put_DotFolder, u"C:\\dot");
    varnoke_->put_WordVersion(2016);
  }
  ~KernelHarness() {
    if (cp_) cp_->Unadvise(adviseCookie_);
    cp_ = {};
    varnoke_ = {};
    for (DWORD c : cookies_) CoRevokeClassObject(c);
  }
  KernelHarness(const KernelHarness&) = delete;
  KernelHarness& operator=(const KernelHarness&) = delete;

  IVarnoke& Object() { return *varnoke_.Get(); }
  KernelApi& Api() { return static_cast<CVarnoke&>(*varnoke_.Get()); }

  /// Fills the condition as the Word side does for a caret between `left`
  /// and `right` (nothing selected): WholeText is left + right.
  void SetCaretText(std::u16string_view left, std::u16string_view right) {
    SetSelection(left, u"", right);
  }
  /// The same with `selected` selected between them; SelEndLeft is the text
  /// in front of the selection's end, as the Word side fills it.
  void SetSelection(std::u16string_view before, std::u16string_view selected, std::u16string_view after) {
    ICondition& c = Api().ConditionObject();
    PutC(c, &ICondition::put_SelEndLeft, std::u16string(before) + std::u16string(selected));
    PutC(c, &ICondition::put_SelEndRight, after);
    PutC(c, &ICondition::put_SelText, selected);
    PutC(c, &ICondition::put_WholeText, std::u16string(before) + std::u16string(selected) + std::u16string(after));
    PutC(c, &ICondition::put_DocumentName, u"test.docx");
  }

  /// The settings file of this harness, as a store (saved when it goes).
  std::u16string SettingsPath() const { return u"C:\\dot\\vnkt_reg.ini"; }
  void SetSetting(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    CIniFile ini(SettingsPath());
    ini.SetString(section, key, value);
  }
  std::u16string Status() { return Api().StatusBar(); }
  /// The recorded events except StatusBarOut, which only echoes the status
  /// text (checked on its own through Status) to Word's status bar.
  std::vector<std::string> DocumentEvents() const {
    std::vector<std::string> kept;
    for (const std::string& e : events)
      if (e.rfind("StatusBarOut(", 0) != 0) kept.push_back(e);
    return kept;
  }
  std::filesystem::path Root() const { return root_.Path(); }
  /// The Word side fails every later event whose recorded line `fails`
  /// accepts (it is still recorded); an empty function fails none.
  void FailEvents(std::function<bool(const std::string&)> fails) { sink_.fails = std::move(fails); }

 private:
  void Put(HRESULT (IVarnoke::*put)(BSTR), std::u16string_view text) {
    platform::Bstr b(text);
    (varnoke_.Get()->*put)(b.Get());
  }
  static void PutC(ICondition& c, HRESULT (ICondition::*put)(BSTR), std::u16string_view text) {
    platform::Bstr b(text);
    (c.*put)(b.Get());
  }

  TempRoot root_{"harness"};  // first in, last out: the kernel goes before its files
  std::vector<DWORD> cookies_;
  platform::ComPtr<IVarnoke> varnoke_;
  platform::ComPtr<IConnectionPoint> cp_;
  DWORD adviseCookie_ = 0;
  EventLineSink sink_;
};
