// host/regsvr32/RegisterModule.h - run a module's registration entry points.
#pragma once

#include <string>
#include <vector>

/// What the command line asked for.
struct RegisterRequest {
  bool silent = false;       // /s: print nothing on success
  bool unregister = false;   // /u
  bool install = false;      // /i or /i:CMD: call DllInstall instead of (Un)RegisterServer
  std::u16string installCmd; // the text after /i:
  std::string modulePath;
  bool help = false;         // --help, -h or /?: print the usage and nothing else
};

/// What `regsvr32 --help` prints.
std::string RegisterUsage();

/// Parses "[/s] [/u] [/i[:cmd]] MODULE" (options in any order, "-" also
/// accepted), or a request for help (then no module is needed). Returns
/// false and sets `error` to one line naming the fault for an unknown
/// option or a missing or second module.
bool ParseRegisterArgs(const std::vector<std::string>& args, RegisterRequest& request, std::string& error);

/// Loads the module with dlopen and calls DllRegisterServer,
/// DllUnregisterServer or DllInstall(!unregister, installCmd). Returns the
/// entry point's HRESULT, or a failure with `error` set when the module or
/// the entry point cannot be found. When the entry point fails, `error`
/// names it, the module and the HRESULT, followed by the reason the module
/// left in the thread's error description (such as the registry file's bad
/// line).
int RunRegistration(const RegisterRequest& request, std::string& error);
