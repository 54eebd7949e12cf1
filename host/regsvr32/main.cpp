// host/regsvr32/main.cpp - the registration tool: regsvr32 [/s] [/u] [/i[:cmdline]] MODULE.
#include <cstdio>
#include <string>
#include <vector>

#include "host/regsvr32/RegisterModule.h"
#include "platform/com/HResult.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  RegisterRequest request;
  std::string error;
  if (!ParseRegisterArgs(args, request, error)) {
    std::fprintf(stderr, "regsvr32: %s\n", error.c_str());
    return 2;
  }
  if (request.help) {
    std::fputs(RegisterUsage().c_str(), stdout);
    return 0;
  }
  const int hr = RunRegistration(request, error);
  const char* what = request.install ? "DllInstall" : request.unregister ? "DllUnregisterServer" : "DllRegisterServer";
  if (FAILED(hr)) {
    // Failures are reported even with /s, on stderr, so scripts see why.
    std::fprintf(stderr, "regsvr32: %s\n", error.c_str());
    return 1;
  }
  if (!request.silent) std::printf("%s in %s succeeded.\n", what, request.modulePath.c_str());
  return 0;
}
