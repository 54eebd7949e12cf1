/*
 * Turns class ids and ProgIDs into class objects and new instances. CLSIDFromProgID and
 * CoGetClassObject each consult a table of this process first and load the registry file only on a
 * miss; CoCreateInstance builds on CoGetClassObject and its factory. The tables are function-local
 * statics shared by all calls and are used here without a lock. Guarded turns exceptions into
 * HRESULTs, so that they do not cross the COM boundary.
 */
#include "platform/com/ComRuntime.h"

#include <dlfcn.h>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/Registry.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/Utf8.h"

namespace {

// The entry owns one reference to the factory, which keeps the class object alive until its cookie
// is revoked.
struct RegisteredClass {
  DWORD cookie;
  CLSID clsid;
  platform::ComPtr<IUnknown> factory;
};

// COM's process-wide tables: class objects registered in this process and
// the modules loaded for InprocServer32 (kept loaded for the process's life).
std::vector<RegisteredClass>& RegisteredClasses() {
  static std::vector<RegisteredClass> table;
  return table;
}
std::map<std::u16string, CLSID>& InProcessProgIds() {
  static std::map<std::u16string, CLSID> table;
  return table;
}
// Key form for the in-process ProgID table: "Ab.C" becomes "ab.c". Registering and looking up must
// both fold, or names differing in case would miss each other. Non-ASCII letters stay as they are.
std::u16string FoldedProgId(std::u16string_view progId) {
  std::u16string out(progId);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}
std::map<std::string, void*>& LoadedModules() {
  static std::map<std::string, void*> modules;
  return modules;
}
// Starts at 1 because CoRegisterClassObject stores 0 in the caller's cookie until it succeeds.
DWORD g_nextCookie = 1;

// Sets the thread's error description and returns hr.
HRESULT Failed(HRESULT hr, std::string why) {
  platform::SetErrorDescription(std::move(why));
  return hr;
}

// Registry path of CoGetClassObject: reads the module path from the class's InprocServer32 default
// value, loads that module once and forwards the request to its export. The file is loaded anew on
// each call, so edits to it take effect without a restart, while a module already loaded under the
// same path is reused.
HRESULT ClassObjectFromRegistry(REFCLSID clsid, REFIID riid, void** ppv) {
  std::string error;
  auto reg = platform::Registry::Load(platform::RegistryFilePath(), error);
  if (!reg) return Failed(REGDB_E_READREGDB, error);
  const std::u16string sub = u"CLSID\\" + platform::GuidToString(clsid) + u"\\InprocServer32";
  const auto path16 = reg->GetClassesValue(sub, u"");
  if (!path16 || path16->empty()) {
    return Failed(REGDB_E_CLASSNOTREG, "the class " + platform::Utf16ToUtf8(platform::GuidToString(clsid)) +
                                           " names no module in " + platform::RegistryFilePath());
  }
  const std::string path = platform::Utf16ToUtf8(*path16);
  // The loader would stop at a U+0000 and load some other file.
  if (path16->find(u'\0') != std::u16string::npos) {
    return Failed(CO_E_DLLNOTFOUND, "the module path of class " +
                                        platform::Utf16ToUtf8(platform::GuidToString(clsid)) +
                                        " holds a U+0000: " + platform::Utf16ToUtf8(path16->substr(0, path16->find(u'\0'))) +
                                        "...");
  }
  // Inserts a null handle for a new path. The reference stays valid while other entries are added,
  // since map nodes do not move.
  void*& handle = LoadedModules()[path];
  if (handle == nullptr) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      // Drops the null entry so that the table lists loaded modules only. The handle reference
      // dangles from here on and must not be used again.
      LoadedModules().erase(path);
      return Failed(CO_E_DLLNOTFOUND, "cannot load " + path + ": " + (why != nullptr ? why : "unknown error"));
    }
  }
  auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
  if (get == nullptr) return Failed(CO_E_ERRORINDLL, path + " has no entry point DllGetClassObject");
  return get(clsid, riid, ppv);
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if ((context & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  return platform::Guarded([&]() -> HRESULT {
    // The first match decides: with two registrations of one class the older answers until it is
    // revoked, and a failing QueryInterface is returned without trying the registry.
    for (const auto& c : RegisteredClasses())
      if (c.clsid == clsid) return c.factory->QueryInterface(riid, ppv);
    return ClassObjectFromRegistry(clsid, riid, ppv);
  });
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  // Holds the factory reference across CreateInstance and releases it on return; the new object
  // has to keep its own module usable.
  platform::ComPtr<IClassFactory> factory;
  HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory,
                                reinterpret_cast<void**>(factory.Out()));
  if (FAILED(hr)) return hr;
  return factory->CreateInstance(outer, riid, ppv);
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  *clsid = GUID_NULL;
  return platform::Guarded([&]() -> HRESULT {
    // Only this table ignores case by folding; the registry lookup below receives the ProgID as
    // the caller spelled it.
    const auto own = InProcessProgIds().find(FoldedProgId(progId));
    if (own != InProcessProgIds().end()) {
      *clsid = own->second;
      return S_OK;
    }
    std::string error;
    auto reg = platform::Registry::Load(platform::RegistryFilePath(), error);
    if (!reg) return Failed(REGDB_E_READREGDB, error);
    const std::string name = platform::Utf16ToUtf8(progId);
    const auto text = reg->GetClassesValue(std::u16string(progId) + u"\\CLSID", u"");
    if (!text) return Failed(CO_E_CLASSSTRING, name + " is not registered in " + platform::RegistryFilePath());
    const auto guid = platform::GuidFromString(*text);
    if (!guid) return Failed(CO_E_CLASSSTRING, "the CLSID of " + name + " is no GUID: " + platform::Utf16ToUtf8(*text));
    *clsid = *guid;
    return S_OK;
  });
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD, DWORD, DWORD* cookie) {
  if (factory == nullptr || cookie == nullptr) return E_INVALIDARG;
  *cookie = 0;
  return platform::Guarded([&]() -> HRESULT {
    // The cookie advances only after push_back succeeds. If that throws, the caller's cookie stays
    // 0, no number is used up and the temporary ComPtr gives its reference back.
    RegisteredClasses().push_back({g_nextCookie, clsid, platform::ComPtr<IUnknown>(factory)});
    *cookie = g_nextCookie++;
    return S_OK;
  });
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  auto& table = RegisteredClasses();
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (it->cookie == cookie) {
      auto gone = std::move(it->factory);  // released after the table is consistent
      // Erasing keeps the order of the remaining entries, so the oldest registration of a class
      // still wins. The factory's Release runs when gone leaves scope, and may then call back into
      // this table.
      table.erase(it);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

namespace platform {

// A second call for the same ProgID replaces its CLSID; removing an absent one does nothing.
void RegisterProgIdInProcess(std::u16string_view progId, REFCLSID clsid) {
  if (clsid == GUID_NULL) InProcessProgIds().erase(FoldedProgId(progId));
  else InProcessProgIds()[FoldedProgId(progId)] = clsid;
}

std::u16string ModulePathOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  char resolved[PATH_MAX];
  // realpath makes the name absolute and follows symbolic links. If it fails, the name recorded by
  // the loader is returned as it is.
  if (realpath(info.dli_fname, resolved) == nullptr) return Utf8ToUtf16(info.dli_fname);
  return Utf8ToUtf16(resolved);
}

}  // namespace platform
