// The kernel's list of locks and a process's umask, read from their text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/os/KernelLocks.h"

namespace {

// Feeds literal texts to two parsers and compares their answers, so no lock is taken here. Each
// text stands with its expected result in a table, and the trace names the one that fails.
TEST(KernelLocks, ALockIsFoundOnlyWhereALineHoldsItOnTheFile) {
  struct Case {
    const char* locks;
    bool found;
  };
  const Case cases[] = {
      {"1: FLOCK  ADVISORY  WRITE 4242 08:01:1234567 0 EOF\n", true},
      {"1: POSIX  ADVISORY  WRITE 17 fd:00:99 0 EOF\n2: FLOCK  ADVISORY  WRITE 4242 103:02:1234567 0 EOF", true},
      // A waiter holds nothing.
      {"1: -> FLOCK  ADVISORY  WRITE 4243 08:01:1234567 0 EOF\n", false},
      {"1: FLOCK  ADVISORY  WRITE 4242 08:01:12345678 0 EOF\n", false},
      {"1: FLOCK  ADVISORY  WRITE 4242 08:01:123456 0 EOF\n", false},
      // Lines that do not read as a lock.
      {"FLOCK ADVISORY WRITE 4242 08:01:1234567 0 EOF\n", false},
      {"1: FLOCK 08:01:1234567\n", false},
      {"1: FLOCK  ADVISORY  WRITE 4242 zz:01:1234567 0 EOF\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    // The inode must match whole: 12345678 and 123456 both miss 1234567. The device before it may
    // differ, 08:01 or 103:02, but must read as numbers, so zz:01 fails.
    EXPECT_EQ(platform::LockListNames(c.locks, 1234567), c.found);
  }
}

TEST(KernelLocks, TheUmaskIsReadFromItsLine) {
  struct Case {
    const char* status;
    std::optional<mode_t> mask;
  };
  const Case cases[] = {
      {"Name:\tvnword\nUmask:\t0002\nState:\tR\n", 002},
      {"Umask:\t0077", 077},
      {"Name:\tvnword\n", std::nullopt},
      {"Umask:\t0999\n", std::nullopt},
      {"Umask:\t01777\n", std::nullopt},
      {"Umask:\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // The digits are octal: 0077 gives 63. A 9 is no octal digit and 01777 exceeds 0777, so both
    // give no mask.
    EXPECT_EQ(platform::UmaskInStatus(c.status), c.mask);
  }
}

}  // namespace
