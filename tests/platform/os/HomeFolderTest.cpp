// The default root: in the user's home, which the account database gives where HOME does not.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/os/FileSystem.h"

namespace {

// An environment variable set or unset for the test, as it was afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { was_ ? ::setenv(name_, was_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

// Former fault: without HOME the default root was /tmp/varnoke-drives, a
// folder that any other user could have made first, with links where the
// settings would be written.
TEST(HomeFolderTest, WithoutHomeTheDefaultRootIsInTheAccountsHome) {
  const struct passwd* account = ::getpwuid(::geteuid());
  if (account == nullptr || account->pw_dir == nullptr || *account->pw_dir == '\0')
    GTEST_SKIP() << "this user has no account entry with a home";
  const std::string expected = std::string(account->pw_dir) + "/.local/share/varnoke/drives";
  const ScopedVariable noRoot("VN_FS_ROOT", nullptr);
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(home == nullptr ? "HOME unset" : "HOME empty");
    const ScopedVariable noHome("HOME", home);
    platform::SetFileSystemRoot("");
    EXPECT_EQ(platform::FileSystemRoot(), expected);
  }
}

}  // namespace
