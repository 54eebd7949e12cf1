/*
 * Turns a command line into a RegisterRequest and carries it out against one shared library.
 * ParseRegisterArgs fills the request, using OptionOf to tell options from paths; RunRegistration
 * then loads the module, picks one entry point and calls it. The two share no state beyond the
 * request, so parsing must succeed, and must not have asked for help, before a run makes sense.
 */
#include "host/regsvr32/RegisterModule.h"

#include <cstdio>

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "platform/com/ModuleEntry.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/Utf8.h"

namespace {

/// The option an argument names, lower-cased without its "/" or "-"; empty
/// when the argument is no option. An absolute path here starts with "/" as
/// well, so a "/" argument counts as an option only when it is one we know.
std::string OptionOf(const std::string& a) {
  if (a.size() < 2 || (a[0] != '/' && a[0] != '-')) return {};
  std::string opt = a.substr(1);
  for (auto& c : opt) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  // The "i:" test is a prefix match, so whatever follows the colon is accepted. "/i:user" counts
  // as an option, while "/lib/a.so" matches nothing and is left to be read as a path.
  const bool known = opt == "s" || opt == "u" || opt == "i" || opt.rfind("i:", 0) == 0 || opt == "?";
  // An unknown word after "-" is still returned, which lets the caller report "-x" as an unknown
  // option; "/x" is instead taken for a module path.
  if (a[0] == '/' && !known) return {};
  return opt;
}

}  // namespace

std::string RegisterUsage() {
  return "usage: regsvr32 [/s] [/u] [/i[:cmdline]] MODULE\n"
         "Loads MODULE (a shared library) and calls its DllRegisterServer, which writes\n"
         "the module's entries into the registry file ($VARNOKE_REGISTRY, else\n"
         "$XDG_CONFIG_HOME/varnoke/registry.txt or ~/.config/varnoke/registry.txt).\n"
         "  /s            print nothing on success (a failure is still printed, on stderr)\n"
         "  /u            call DllUnregisterServer instead\n"
         "  /i[:cmdline]  call DllInstall(TRUE, cmdline) instead; with /u DllInstall(FALSE, cmdline)\n"
         "  --help, -h    print this text\n"
         "Options may also start with \"-\". Exit status: 0 done, 1 the module or its entry\n"
         "point failed, 2 a wrong argument.\n";
}

bool ParseRegisterArgs(const std::vector<std::string>& args, RegisterRequest& r, std::string& error) {
  for (const auto& a : args) {
    // Tested before OptionOf, which would hand back "-help" and "h" as unknown options. Returning
    // at once also skips the check for a missing module.
    if (a == "--help" || a == "-h" || a == "/?" || a == "-?") {
      r.help = true;
      return true;
    }
    const std::string opt = OptionOf(a);
    if (!opt.empty()) {
      if (opt == "s") r.silent = true;
      else if (opt == "u") r.unregister = true;
      else if (opt == "i") r.install = true;
      else if (opt.rfind("i:", 0) == 0) {
        r.install = true;
        // Taken from the argument itself because OptionOf has lower-cased its copy: "/i:User" must
        // pass on "User", not "user". The 3 skips the switch character, the "i" and the colon.
        r.installCmd = platform::Utf8ToUtf16(a.substr(3));
      } else {
        error = "unknown option: " + a;
        return false;
      }
    } else if (r.modulePath.empty()) {
      r.modulePath = a;
    } else {
      error = "more than one module given: " + a;
      return false;
    }
  }
  if (r.modulePath.empty()) {
    error = "no module given (usage: regsvr32 [/s] [/u] [/i[:cmdline]] MODULE)";
    return false;
  }
  return true;
}

int RunRegistration(const RegisterRequest& r, std::string& error) {
  platform::LoadedModule module;
  if (!module.Load(r.modulePath, error)) return E_FAIL;
  // /i outranks /u here; with both given, /u only changes the flag passed to DllInstall.
  const char* name = r.install ? "DllInstall" : r.unregister ? "DllUnregisterServer" : "DllRegisterServer";
  HRESULT hr = E_FAIL;
  (void)platform::TakeErrorDescription();  // a stale description says nothing about this call
  if (r.install) {
    auto fn = module.Entry<HRESULT (*)(BOOL, LPCOLESTR)>(name, error);
    if (fn == nullptr) return E_FAIL;
    // A bare /i leaves installCmd empty, so the module receives a pointer to an empty string, not
    // null.
    hr = fn(r.unregister ? FALSE : TRUE, r.installCmd.c_str());
  } else {
    auto fn = module.Entry<HRESULT (*)()>(name, error);
    if (fn == nullptr) return E_FAIL;
    hr = fn();
  }
  // FAILED looks only at the sign of the HRESULT, so S_FALSE and other non-negative codes count as
  // success and leave the error text alone.
  if (FAILED(hr)) {
    // The text takes 11 bytes: "0x", eight hex digits and the terminating NUL.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    const std::string why = platform::TakeErrorDescription();
    error = std::string(name) + " in " + r.modulePath + " failed: " + code + (why.empty() ? "" : ": " + why);
  }
  return hr;
}
