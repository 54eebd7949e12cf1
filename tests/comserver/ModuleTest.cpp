// The built module libvndll.so: registration into the registry file and
// creation by ProgID through it, as the Word side does.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/com/ModuleEntry.h"
#include "platform/com/Registry.h"
#include "platform/os/Utf8.h"

namespace {

// Loads the built library into the test process and uses it as an installer and a COM client
// would, through its exported functions and the COM runtime. SetUp names a registry file of the
// test's own in VARNOKE_REGISTRY before loading the library, and TearDown takes both away again.
// Entry finds an export by name, and Registry reads the file anew at each call, so a check sees
// what the last call wrote. Registration has to come first in a test, because the ProgID lookup
// and the creation depend on its keys.
class Module : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in its own process, several at once: one file each.
    registry_ = ::testing::TempDir() + "vn_module_test_registry_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // Process ids are used again in time, so a run that was cut short may have left a file of this
    // name. That there is usually nothing to remove does not matter.
    std::remove(registry_.c_str());
    setenv("VARNOKE_REGISTRY", registry_.c_str(), 1);
    std::string error;
    ASSERT_TRUE(module_.Load(path_, error)) << error;
  }
  void TearDown() override {
    unsetenv("VARNOKE_REGISTRY");
    std::remove(registry_.c_str());
  }
  template <class F>
  F Entry(const char* name) {
    std::string error;
    auto f = module_.Entry<F>(name, error);
    // An ASSERT macro returns without a value and so cannot be used in a function that returns F;
    // the failure is recorded here with the loader's text.
    EXPECT_NE(f, nullptr) << error;
    return f;
  }
  platform::Registry Registry() {
    std::string error;
    auto reg = platform::Registry::Load(registry_, error);
    EXPECT_TRUE(reg.has_value()) << error;
    // Taking the value of an empty optional would be an error of its own, so after a failed load
    // the caller goes on with an empty registry.
    return reg.value_or(platform::Registry{});
  }

  std::string path_ = std::string(VN_BINARY_DIR) + "/comserver/libvndll.so";
  std::string registry_;
  // Pointers got from Entry are good only while the library stays loaded, so they must not be kept
  // beyond the fixture.
  platform::LoadedModule module_;
};

TEST_F(Module, RegistersTheKeysOfEveryClass) {
  ASSERT_EQ(Entry<HRESULT (*)()>("DllRegisterServer")(), S_OK);
  const auto reg = Registry();
  const std::u16string m = u"HKEY_LOCAL_MACHINE\\Software\\Classes\\";
  const std::u16string clsid = u"CLSID\\{DE6ECFCE-AC56-4297-B6BC-BE90A389BB83}";
  struct Case {
    std::u16string key, name, value;
  };
  // The rows follow the links in both directions: VNDLL.Varnoke leads by CurVer to
  // VNDLL.Varnoke.1, whose CLSID key gives the class id, and the class id's keys name both ProgIDs
  // again.
  const Case cases[] = {
      {u"VNDLL.Varnoke.1", u"", u"Varnoke Class"},
      {u"VNDLL.Varnoke.1\\CLSID", u"", u"{DE6ECFCE-AC56-4297-B6BC-BE90A389BB83}"},
      {u"VNDLL.Varnoke", u"", u"Varnoke Class"},
      {u"VNDLL.Varnoke\\CurVer", u"", u"VNDLL.Varnoke.1"},
      {u"VNDLL.CmdAnalysis\\CurVer", u"", u"VNDLL.CmdAnalysis.1"},
      {u"VNDLL.MPattern.1", u"", u"MPattern Class"},
      {clsid + u"\\ProgID", u"", u"VNDLL.Varnoke.1"},
      {clsid + u"\\VersionIndependentProgID", u"", u"VNDLL.Varnoke"},
      {clsid + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
      {clsid + u"\\TypeLib", u"", u"{772A36E4-F3F8-4B69-8717-378C2B3D0126}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8(c.key));
    // GetValue gives an optional, and an empty one never equals a text, so a missing value fails
    // its row without stopping the others.
    EXPECT_EQ(reg.GetValue(m + c.key, c.name), c.value);
  }
  EXPECT_TRUE(reg.KeyExists(m + clsid + u"\\Programmable"));
  const auto server = reg.GetValue(m + clsid + u"\\InprocServer32", u"");
  ASSERT_TRUE(server.has_value());
  // Only the file name is compared, as the folder depends on where the build stands.
  EXPECT_NE(platform::Utf16ToUtf8(*server).find("libvndll.so"), std::string::npos);

  ASSERT_EQ(Entry<HRESULT (*)()>("DllUnregisterServer")(), S_OK);
  // Loads the file again, because reg still holds the keys as they were before the removal.
  EXPECT_FALSE(Registry().KeyExists(m + clsid));
  EXPECT_FALSE(Registry().KeyExists(m + u"VNDLL.Varnoke"));
}

TEST_F(Module, UserInstallCreatesByProgIdAndCountsObjects) {
  auto install = Entry<HRESULT (*)(BOOL, LPCOLESTR)>("DllInstall");
  auto canUnload = Entry<HRESULT (*)()>("DllCanUnloadNow");
  ASSERT_EQ(install(TRUE, u"user"), S_OK);
  EXPECT_TRUE(Registry().KeyExists(u"HKEY_CURRENT_USER\\Software\\Classes\\VNDLL.Varnoke"));
  EXPECT_FALSE(Registry().KeyExists(u"HKEY_LOCAL_MACHINE\\Software\\Classes\\VNDLL.Varnoke"));

  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(u"VNDLL.Varnoke", &clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_Varnoke);
  {
    // The block ends the object's life before canUnload is asked a second time: S_FALSE while v
    // holds it, S_OK once v has let go.
    platform::ComPtr<IVarnoke> v;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke,
                               reinterpret_cast<void**>(v.Out())),
              S_OK);
    platform::Bstr version;
    ASSERT_EQ(v->get_Version(version.Out()), S_OK);
    EXPECT_EQ(version.Str(), u"Version 1.0 Build 1 (64bit)");
    EXPECT_EQ(canUnload(), S_FALSE);
  }
  EXPECT_EQ(canUnload(), S_OK);

  // Takes the same command line as the installation, so that the removal works on the current
  // user's keys.
  ASSERT_EQ(install(FALSE, u"user"), S_OK);
  EXPECT_EQ(CLSIDFromProgID(u"VNDLL.Varnoke", &clsid), CO_E_CLASSSTRING);
}

TEST_F(Module, OnlyTheCommandLineUserRegistersForTheCurrentUser) {
  auto install = Entry<HRESULT (*)(BOOL, LPCOLESTR)>("DllInstall");
  struct Case {
    const char16_t* cmdLine;
    // The whole word must match, in either case: "users" is too long and "use" too short, and both
    // register for the machine.
    bool perUser;
  } cases[] = {{u"user", true}, {u"USER", true}, {u"users", false}, {u"user:x", false}, {u"use", false},
               {u"", false}};
  const std::u16string user = u"HKEY_CURRENT_USER\\Software\\Classes\\VNDLL.Varnoke";
  const std::u16string machine = u"HKEY_LOCAL_MACHINE\\Software\\Classes\\VNDLL.Varnoke";
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8(c.cmdLine));
    // Each row needs an empty registry. Otherwise the user key written for "USER" would still be
    // there at "users", where it must be absent.
    std::remove(registry_.c_str());
    ASSERT_EQ(install(TRUE, c.cmdLine), S_OK);
    EXPECT_EQ(Registry().KeyExists(user), c.perUser);
    EXPECT_EQ(Registry().KeyExists(machine), !c.perUser);
  }
}

}  // namespace
