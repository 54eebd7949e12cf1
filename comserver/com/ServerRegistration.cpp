/*
 * Creates class factories for the server's COM classes and writes or removes their registry
 * entries. One table, kClasses, drives creation, registration and removal, so the three cover the
 * same classes. UpdateServerRegistration picks the root and runs the writing or removing function
 * inside one registry file update.
 */
#include "comserver/com/ServerRegistration.h"

#include "kernel/api/VarnokeIds.h"
#include "comserver/com/CCmdAnalysis.h"
#include "comserver/com/CCondition.h"
#include "comserver/com/CMPatternObject.h"
#include "comserver/com/CResult.h"
#include "comserver/com/CVarnoke.h"
#include "platform/com/ClassFactory.h"

namespace {

// A new class needs just a row here to be creatable, registered and removed. Both ProgIDs must be
// distinct from those of other rows, since each names a key directly under the root.
constexpr ServerClass kClasses[] = {
    {&CLSID_MPattern, u"MPattern Class", u"VNDLL.MPattern.1", u"VNDLL.MPattern",
     &platform::CreateClassFactory<CMPatternObject>},
    {&CLSID_Condition, u"Condition Class", u"VNDLL.Condition.1", u"VNDLL.Condition",
     &platform::CreateClassFactory<CCondition>},
    {&CLSID_Result, u"Result Class", u"VNDLL.Result.1", u"VNDLL.Result",
     &platform::CreateClassFactory<CResult>},
    {&CLSID_CmdAnalysis, u"CmdAnalysis Class", u"VNDLL.CmdAnalysis.1", u"VNDLL.CmdAnalysis",
     &platform::CreateClassFactory<CCmdAnalysis>},
    {&CLSID_Varnoke, u"Varnoke Class", u"VNDLL.Varnoke.1", u"VNDLL.Varnoke",
     &platform::CreateClassFactory<CVarnoke>},
};

// An empty b adds no trailing backslash: Join(root, a) gives root\a, and Join(root, a, b) gives
// root\a\b. The result can serve as the root of a further call, as WriteServerKeys does with the
// CLSID key.
std::u16string Join(std::u16string_view root, std::u16string_view a, std::u16string_view b = {}) {
  std::u16string key(root);
  key += u'\\';
  key += a;
  if (!b.empty()) {
    key += u'\\';
    key += b;
  }
  return key;
}

// "/opt/vn/server.so" gives "/opt/vn"; a path without a slash comes back whole.
std::u16string ModuleFolder(std::u16string_view path) {
  const auto slash = path.find_last_of(u'/');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(0, slash));
}

}  // namespace

std::span<const ServerClass> ServerClasses() { return kClasses; }

HRESULT GetServerClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  // CLSIDs are compared by value, not by address. The factory receives riid and its HRESULT is
  // returned unchanged, so an unsupported interface is reported by the factory, not as a missing
  // class.
  for (const auto& c : kClasses)
    if (*c.clsid == clsid) return c.createFactory(riid, ppv);
  return CLASS_E_CLASSNOTAVAILABLE;
}

void WriteServerKeys(platform::Registry& reg, std::u16string_view root, std::u16string_view modulePath) {
  const std::u16string libid = platform::GuidToString(LIBID_VNDLLLib);
  for (const auto& c : kClasses) {
    const std::u16string clsid = platform::GuidToString(*c.clsid);
    reg.SetValue(Join(root, c.progId), u"", c.description);
    reg.SetValue(Join(root, c.progId, u"CLSID"), u"", clsid);
    reg.SetValue(Join(root, c.versionIndependent), u"", c.description);
    reg.SetValue(Join(root, c.versionIndependent, u"CLSID"), u"", clsid);
    reg.SetValue(Join(root, c.versionIndependent, u"CurVer"), u"", c.progId);
    // From here on key stands for root\CLSID\{clsid}, and the remaining entries of the class are
    // placed beneath it.
    const std::u16string key = Join(root, u"CLSID", clsid);
    reg.SetValue(key, u"", c.description);
    reg.SetValue(Join(key, u"ProgID"), u"", c.progId);
    reg.SetValue(Join(key, u"VersionIndependentProgID"), u"", c.versionIndependent);
    reg.CreateKey(Join(key, u"Programmable"));
    reg.SetValue(Join(key, u"InprocServer32"), u"", modulePath);
    // "Apartment" tells COM to create the objects in a single-threaded apartment, so calls from
    // other threads are marshalled to the owning thread.
    reg.SetValue(Join(key, u"InprocServer32"), u"ThreadingModel", u"Apartment");
    reg.SetValue(Join(key, u"TypeLib"), u"", libid);
  }
  const std::u16string lib = Join(root, u"TypeLib", libid) + u"\\1.0";
  reg.SetValue(lib, u"", u"VNDLLLib 1.0 Type Library");
  reg.SetValue(lib + u"\\0\\win64", u"", modulePath);
  reg.SetValue(lib + u"\\FLAGS", u"", u"0");
  reg.SetValue(lib + u"\\HELPDIR", u"", ModuleFolder(modulePath));
}

// Naming the top key of each tree is enough, as the subkeys go with it. A key that WriteServerKeys
// gains outside these trees needs its own deletion here. The type library is removed at its
// {libid} key, one level above the "1.0" that was written.
void RemoveServerKeys(platform::Registry& reg, std::u16string_view root) {
  for (const auto& c : kClasses) {
    reg.DeleteTree(Join(root, c.progId));
    reg.DeleteTree(Join(root, c.versionIndependent));
    reg.DeleteTree(Join(root, u"CLSID", platform::GuidToString(*c.clsid)));
  }
  reg.DeleteTree(Join(root, u"TypeLib", platform::GuidToString(LIBID_VNDLLLib)));
}

HRESULT UpdateServerRegistration(bool install, bool perUser, std::u16string_view modulePath,
                                 std::string& error) {
  // Removal looks only under the chosen root, so it needs the same perUser value as the
  // installation it undoes. modulePath plays no part in a removal.
  const std::u16string_view root = perUser ? platform::kUserClasses : platform::kMachineClasses;
  const bool done = platform::Registry::Update(
      platform::RegistryFilePath(),
      [&](platform::Registry& reg) {
        if (install) WriteServerKeys(reg, root, modulePath);
        else RemoveServerKeys(reg, root);
      },
      error);
  return done ? S_OK : SELFREG_E_CLASS;
}
