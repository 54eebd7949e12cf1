// platform/com/ComRuntime.h - object creation through the class registry.
//
// CoCreateInstance finds a class first among the class objects registered in
// this process (CoRegisterClassObject), then in the registry file: the
// CLSID's InprocServer32 names a shared library, which is loaded with dlopen
// (and kept loaded) and asked through its DllGetClassObject export. The
// stand-ins of programs that run out of process on Windows (Word) register
// their class object and ProgID in this process (RegisterProgIdInProcess).
#pragma once

#include <string>
#include <string_view>

#include "platform/com/Unknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 0x1;

/// Signature of a module's class-object export.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);

/// A new object of class `clsid` asked for `riid`. REGDB_E_CLASSNOTREG when
/// the class is neither registered in-process nor in the registry file,
/// REGDB_E_READREGDB when the registry file cannot be read (a line that is
/// not a registry line), CO_E_DLLNOTFOUND / CO_E_ERRORINDLL when its module
/// cannot be loaded (missing, not a library, a path holding U+0000) or has
/// no DllGetClassObject, CLASS_E_NOAGGREGATION for an outer object, else the
/// class factory's result. *ppv is null on failure. Every failure of the
/// registry or the loader also sets the thread's error description
/// (platform/os/ErrorDescription.h) with the file, the path and the reason.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv);

/// The class object of `clsid`, found as for CoCreateInstance.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** ppv);

/// The CLSID of a ProgID registered in this process, else the CLSID under the
/// ProgID's "CLSID" key of the registry file (user classes before machine
/// classes); CO_E_CLASSSTRING when the ProgID is not registered,
/// REGDB_E_READREGDB when the registry file cannot be read; both set the
/// thread's error description.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);

/// Makes `factory` (an IClassFactory) the class object of `clsid` in this
/// process, ahead of the registry file. The cookie revokes it.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD flags,
                              DWORD* cookie);
HRESULT CoRevokeClassObject(DWORD cookie);

namespace platform {

/// Makes CLSIDFromProgID answer `clsid` for `progId` (ASCII case ignored)
/// in this process, ahead of the registry file; GUID_NULL removes it.
void RegisterProgIdInProcess(std::u16string_view progId, REFCLSID clsid);

/// Absolute path of the shared object or program that contains `address`
/// (UTF-16 of the file system's bytes); empty when it cannot be told.
[[nodiscard]] std::u16string ModulePathOf(const void* address);

}  // namespace platform
