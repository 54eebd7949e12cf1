// tests/platform/com/ComRuntimeErrorTest.cpp - object creation through the registry file says what failed and why.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/com/ComRuntime.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/os/ErrorDescription.h"

namespace {

constexpr char kGuid[] = "{0F19A047-0000-4000-8000-000000000019}";

class ComRuntimeErrors : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vn-comruntime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    registry_ = (dir_ / "registry.txt").string();
    if (const char* old = std::getenv("VARNOKE_REGISTRY")) old_ = old;
    ::setenv("VARNOKE_REGISTRY", registry_.c_str(), 1);
  }
  void TearDown() override {
    if (old_.empty()) {
      ::unsetenv("VARNOKE_REGISTRY");
    } else {
      ::setenv("VARNOKE_REGISTRY", old_.c_str(), 1);
    }
    std::filesystem::remove_all(dir_);
  }
  // A registry that names `module` (raw bytes, quotes escaped by the caller)
  // as the server of the class T.Obj.
  void Register(const std::string& module) {
    std::ofstream(registry_, std::ios::binary)
        << "[HKEY_CURRENT_USER\\Software\\Classes\\T.Obj\\CLSID]\n@=\"" << kGuid << "\"\n"
        << "[HKEY_CURRENT_USER\\Software\\Classes\\CLSID\\" << kGuid << "\\InprocServer32]\n@=\"" << module
        << "\"\n";
  }
  HRESULT Create(std::string& why) {
    (void)platform::TakeErrorDescription();
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(u"T.Obj", &clsid);
    if (SUCCEEDED(hr)) {
      void* object = nullptr;
      hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object);
      EXPECT_EQ(object, nullptr);
    }
    why = platform::TakeErrorDescription();
    return hr;
  }

  std::filesystem::path dir_;
  std::string registry_;
  std::string old_;
};

TEST_F(ComRuntimeErrors, SayWhatFailedAndWhy) {
  struct Case {
    const char* name;
    std::string module;  // "" for a registry file with a bad line
    HRESULT hr;
    std::vector<std::string> mentions;
  } cases[] = {
      // A corrupt file was reported as "not registered", its line lost.
      {"a bad registry line", "", REGDB_E_READREGDB, {"registry.txt:2: not a registry line"}},
      // A missing module or one that is no library gave a bare HRESULT.
      {"a missing module", "/nonexistent/libnone.so", CO_E_DLLNOTFOUND,
       {"cannot load /nonexistent/libnone.so: ", "No such file"}},
      {"no library", "@registry", CO_E_DLLNOTFOUND, {"cannot load ", "registry.txt: "}},
      {"no class object", "libc.so.6", CO_E_ERRORINDLL, {"libc.so.6 has no entry point DllGetClassObject"}},
      // A NUL cut the path and the library in front of it was loaded.
      {"a NUL in the path", std::string("libc.so.6\0/x", 12), CO_E_DLLNOTFOUND, {"holds a U+0000: libc.so.6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.module.empty()) {
      std::ofstream(registry_, std::ios::binary) << "[HKEY_CURRENT_USER\\Software\\Classes\\T.Obj]\ngarbage\n";
    } else {
      Register(c.module == "@registry" ? registry_ : c.module);
    }
    std::string why;
    EXPECT_EQ(Create(why), c.hr);
    for (const std::string& m : c.mentions) EXPECT_NE(why.find(m), std::string::npos) << why;
  }
  std::ofstream(registry_, std::ios::binary) << "";
  std::string why;
  EXPECT_EQ(Create(why), CO_E_CLASSSTRING);
  EXPECT_NE(why.find("T.Obj is not registered"), std::string::npos) << why;
}

}  // namespace
