// comserver/com/ServerRegistration.h - the server's classes, class objects and registry entries.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/com/Registry.h"
#include "platform/com/Unknown.h"

/// One creatable class of the server.
struct ServerClass {
  const CLSID* clsid;
  std::u16string_view description;          // "Varnoke Class"
  std::u16string_view progId;               // "VNDLL.Varnoke.1"
  std::u16string_view versionIndependent;   // "VNDLL.Varnoke"
  HRESULT (*createFactory)(REFIID, void**);
};

/// MPattern, Condition, Result, CmdAnalysis and Varnoke.
[[nodiscard]] std::span<const ServerClass> ServerClasses();

/// The class object of one of the server's classes; CLASS_E_CLASSNOTAVAILABLE
/// for any other CLSID.
HRESULT GetServerClassObject(REFCLSID clsid, REFIID riid, void** ppv);

/// Writes every class's keys under `root` (kMachineClasses or kUserClasses):
/// the versioned ProgID with its description and CLSID; the
/// version-independent ProgID with its description, CLSID and CurVer; the
/// CLSID key with its description, ProgID, VersionIndependentProgID,
/// Programmable, InprocServer32 = `modulePath` with ThreadingModel
/// "Apartment", and TypeLib; and the type library's key.
void WriteServerKeys(platform::Registry& reg, std::u16string_view root, std::u16string_view modulePath);

/// Deletes every key WriteServerKeys writes under `root`.
void RemoveServerKeys(platform::Registry& reg, std::u16string_view root);

/// Loads the registry file, writes (`install`) or removes the keys under the
/// user's or the machine's classes, and saves the file as a whole. S_OK, or
/// SELFREG_E_CLASS when the file cannot be read or written (it is then
/// unchanged); `error` says why.
HRESULT UpdateServerRegistration(bool install, bool perUser, std::u16string_view modulePath,
                                 std::string& error);
