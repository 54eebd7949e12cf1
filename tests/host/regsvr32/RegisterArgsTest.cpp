/*
 * Feeds argument lists to ParseRegisterArgs and compares the returned flag, the filled
 * RegisterRequest and the error text. Accepted lists are checked field by field, and some rejected
 * ones by their exact message. Help is a success of its own that needs no module.
 */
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
    // The last argument labels the row in a failure message; no row has an empty list, which
    // back() requires.
    SCOPED_TRACE(c.args.back());
    RegisterRequest r;
    std::string error;
    EXPECT_EQ(ParseRegisterArgs(c.args, r, error), c.ok) << error;
    // A rejected row ends here: what the request holds after a failure is not compared.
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

TEST(ParseRegisterArgs, HelpNeedsNoModuleAndFaultsNameTheArgument) {
  // Help wins wherever it stands: after an option, after a module, or alone without one.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"/?"}, {"/s", "--help"}, {"lib.so", "-h"}}) {
    SCOPED_TRACE(args.front());
    RegisterRequest r;
    std::string error;
    EXPECT_TRUE(ParseRegisterArgs(args, r, error)) << error;
    EXPECT_TRUE(r.help);
  }
  struct Fault {
    std::vector<std::string> args;
    std::string error;
  } faults[] = {
      {{"--bogus", "lib.so"}, "unknown option: --bogus"},
      {{"/s"}, "no module given (usage: regsvr32 [/s] [/u] [/i[:cmdline]] MODULE)"},
      {{"a.so", "b.so"}, "more than one module given: b.so"},
  };
  for (const Fault& f : faults) {
    // A fresh request and error for each row, so nothing left by the row before can satisfy the
    // checks.
    RegisterRequest r;
    std::string error;
    EXPECT_FALSE(ParseRegisterArgs(f.args, r, error));
    EXPECT_EQ(error, f.error);
  }
  // rfind with start position 0 can match at the very beginning or not at all, which makes this a
  // prefix test.
  EXPECT_EQ(RegisterUsage().rfind("usage: regsvr32", 0), 0u);
}
