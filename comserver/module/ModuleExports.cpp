// comserver/module/ModuleExports.cpp - the exports of the in-process server libvndll.so.
//
// DllCanUnloadNow, DllGetClassObject, DllRegisterServer, DllUnregisterServer
// and DllInstall, with C linkage. They never let an exception out.

#include <string>

#include "comserver/com/ServerRegistration.h"
#include "comserver/com/VndllVersion.h"
#include "platform/com/Bstr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/os/ErrorDescription.h"

#define VN_EXPORT __attribute__((visibility("default")))

namespace {

// Exactly "user" in any letter case: "users" or "user:x" name no scope of ours.
bool IsUserCommandLine(LPCOLESTR cmdLine) {
  if (cmdLine == nullptr) return false;
  static constexpr char16_t kUser[] = u"user";
  for (int i = 0; i < 5; ++i) {  // the terminator too
    char16_t c = cmdLine[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (c != kUser[i]) return false;
  }
  return true;
}

HRESULT Update(bool install, bool perUser) {
  return platform::Guarded([&] {
    std::string error;
    const HRESULT hr = UpdateServerRegistration(install, perUser, VndllModulePath(), error);
    // The registration tool shows the reason, as it would the system's.
    if (FAILED(hr)) platform::SetErrorDescription(error);
    return hr;
  });
}

}  // namespace

extern "C" {

VN_EXPORT HRESULT DllCanUnloadNow() { return platform::ModuleLockCount() == 0 ? S_OK : S_FALSE; }

VN_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  return platform::Guarded([&] { return GetServerClassObject(clsid, riid, ppv); });
}

VN_EXPORT HRESULT DllRegisterServer() { return Update(true, false); }

VN_EXPORT HRESULT DllUnregisterServer() { return Update(false, false); }

/// "user" (any letter case) works on the current user's classes only;
/// otherwise on the machine's. bInstall registers, else unregisters.
VN_EXPORT HRESULT DllInstall(BOOL bInstall, LPCOLESTR cmdLine) {
  return Update(bInstall != FALSE, IsUserCommandLine(cmdLine));
}

}  // extern "C"
