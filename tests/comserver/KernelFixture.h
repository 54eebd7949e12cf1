// tests/comserver/KernelFixture.h - the server's classes registered in-process and a recording sink.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/api/VarnokeEvents.h"
#include "comserver/com/CVarnoke.h"
#include "comserver/com/ServerRegistration.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"

/// One argument as the sink received it.
struct SeenArg {
  VARTYPE vt;
  std::int32_t number;  // VT_I2 / VT_I4
  std::u16string text;  // VT_BSTR
  bool operator==(const SeenArg&) const = default;
};

struct SeenCall {
  DISPID dispid;
  WORD flags;
  UINT cArgs;
  bool argsNull;
  std::vector<SeenArg> rgvarg;  // as in DISPPARAMS: index 0 is the last parameter
};

/// A sink for _IVarnokeEvents that records every Invoke and answers `answer`.
class RecordingSink : public IDispatch {
 public:
  std::vector<SeenCall> calls;
  ULONG refs = 1;
  HRESULT answer = S_OK;  ///< what every Invoke returns

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID__IVarnokeEvents) {
      *ppv = static_cast<IDispatch*>(this);
      ++refs;
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override {
    SeenCall c{id, flags, p->cArgs, p->rgvarg == nullptr, {}};
    for (UINT i = 0; i < p->cArgs; ++i) {
      const VARIANT& v = p->rgvarg[i];
      SeenArg a{v.vt, 0, {}};
      if (v.vt == VT_I2) a.number = v.iVal;
      if (v.vt == VT_I4) a.number = v.lVal;
      if (v.vt == VT_BSTR) a.text = platform::BstrToString(v.bstrVal);
      c.rgvarg.push_back(a);
    }
    calls.push_back(std::move(c));
    return answer;
  }
};

/// Registers the server's five class objects in this process (as the module
/// would be found through the registry) and revokes them afterwards.
class KernelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& c : ServerClasses()) Register(*c.clsid, c.createFactory);
  }
  void TearDown() override {
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
    cookies_.clear();
  }
  void Register(REFCLSID clsid, HRESULT (*make)(REFIID, void**)) {
    platform::ComPtr<IUnknown> factory;
    ASSERT_EQ(make(IID_IUnknown, reinterpret_cast<void**>(factory.Out())), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    cookies_.push_back(cookie);
  }
  /// A new kernel object through COM, as the Word side makes it.
  platform::ComPtr<IVarnoke> CreateVarnoke() {
    platform::ComPtr<IVarnoke> v;
    EXPECT_EQ(CoCreateInstance(CLSID_Varnoke, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke,
                               reinterpret_cast<void**>(v.Out())),
              S_OK);
    return v;
  }
  /// The implementation behind an IVarnoke made by this server.
  static CVarnoke& Impl(const platform::ComPtr<IVarnoke>& v) { return static_cast<CVarnoke&>(*v.Get()); }
  /// Advises `sink`; returns the cookie.
  static DWORD Advise(const platform::ComPtr<IVarnoke>& v, IDispatch& sink) {
    platform::ComPtr<IConnectionPointContainer> cpc;
    EXPECT_EQ(v->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out())), S_OK);
    platform::ComPtr<IConnectionPoint> cp;
    EXPECT_EQ(cpc->FindConnectionPoint(DIID__IVarnokeEvents, cp.Out()), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(cp->Advise(&sink, &cookie), S_OK);
    return cookie;
  }
  static void Unadvise(const platform::ComPtr<IVarnoke>& v, DWORD cookie) {
    platform::ComPtr<IConnectionPointContainer> cpc;
    v->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out()));
    platform::ComPtr<IConnectionPoint> cp;
    cpc->FindConnectionPoint(DIID__IVarnokeEvents, cp.Out());
    EXPECT_EQ(cp->Unadvise(cookie), S_OK);
  }

 private:
  std::vector<DWORD> cookies_;
};
