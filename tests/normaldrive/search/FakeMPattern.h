// tests/normaldrive/search/FakeMPattern.h - IMPattern over a plain CMPattern, for tests.
//
// Holds the built-in patterns composed by PatternInit (the defaults the Word
// side starts with); a test may put its own text into any property. Lives on
// the stack: reference counting and IDispatch are inert.
#pragma once

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Bstr.h"
#include "recognition/patterns/MPattern.h"

class FakeMPattern final : public IMPattern {
 public:
  FakeMPattern() { patterns_.PatternInit(); }
  CMPattern& Patterns() { return patterns_; }

  HRESULT QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

#define VN_FAKE_PROPERTY(name, id)                          \
  HRESULT get_##name(BSTR* value) override {                \
    *value = platform::MakeBstr(patterns_.get_##name());    \
    return S_OK;                                            \
  }                                                         \
  HRESULT put_##name(BSTR value) override {                 \
    patterns_.put_##name(platform::BstrToString(value));    \
    return S_OK;                                            \
  }
  VN_MPATTERN_PROPERTIES(VN_FAKE_PROPERTY)
#undef VN_FAKE_PROPERTY

  HRESULT PatternInit() override {
    patterns_.PatternInit();
    return S_OK;
  }
  HRESULT PatternInit_EDE() override {
    patterns_.PatternInit_EDE();
    return S_OK;
  }

 private:
  CMPattern patterns_;
};
