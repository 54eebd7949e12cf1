#include "host/regsvr32/RegisterModule.h"

#include <gtest/gtest.h>

TEST(ParseRegisterArgs, TellsOptionsFromModulePaths) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string module;
    bool silent, unregister, install;
  } cases[] = {
      {{"/s", "lib.so"}, true, "lib.so", true, false, false},
      {{"/S", "/U", "lib.so"}, true, "lib.so", true, true, false},
      {{"/i:user", "lib.so"}, true, "lib.so", false, false, true},
      // an absolute path begins with "/" too: it is the module, not an option
      {{"/s", "/work/build/libvndll.so"}, true, "/work/build/libvndll.so", true, false, false},
      {{"-x", "lib.so"}, false, "", false, false, false},
      {{"/s"}, false, "", true, false, false},
      {{"a.so", "b.so"}, false, "a.so", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    RegisterRequest r;
    std::string error;
    EXPECT_EQ(ParseRegisterArgs(c.args, r, error), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(r.modulePath, c.module);
    EXPECT_EQ(r.silent, c.silent);
    EXPECT_EQ(r.unregister, c.unregister);
    EXPECT_EQ(r.install, c.install);
  }
}
