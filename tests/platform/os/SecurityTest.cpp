// Tests of the administrator flag behind CheckTokenMembership, and of the program's own path.
#include "platform/os/Security.h"

#include <gtest/gtest.h>

#include "platform/os/ProgramPath.h"

namespace {

TEST(Security, OnlyTheAdministratorsGroupOfAnElevatedProgramHasAMember) {
  const struct {
    DWORD rid;
    bool elevated;
    BOOL member;
  } cases[] = {
      {DOMAIN_ALIAS_RID_ADMINS, true, TRUE},
      {DOMAIN_ALIAS_RID_ADMINS, false, FALSE},
      {545, true, FALSE},  // built-in Users
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rid);
    platform::SetRunningAsAdministrator(c.elevated);
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID sid = nullptr;
    ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, c.rid, 0, 0, 0, 0, 0, 0, &sid));
    // Starting from 2, neither TRUE nor FALSE, lets the comparison below pass only if the call
    // wrote an answer.
    BOOL member = 2;
    EXPECT_TRUE(CheckTokenMembership(nullptr, sid, &member));
    EXPECT_EQ(member, c.member);
    EXPECT_EQ(FreeSid(sid), nullptr);
    EXPECT_FALSE(CheckTokenMembership(nullptr, sid, &member));  // freed
  }
  // The last case leaves the flag set to true, and it outlives the loop, so it is cleared for
  // whatever runs next in this process.
  platform::SetRunningAsAdministrator(false);
  PSID none = nullptr;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  // A SID with no sub-authorities is refused, and the output pointer stays null.
  EXPECT_FALSE(AllocateAndInitializeSid(&nt, 0, 0, 0, 0, 0, 0, 0, 0, 0, &none));
  EXPECT_EQ(none, nullptr);
}

TEST(ProgramPath, IsCopiedOrCutAsWindowsDoes) {
  platform::SetProgramPath(u"C:\\kit\\setup\\a.exe");
  char16_t buffer[32];
  // The result counts characters without the NUL: 3 for the drive, 4 for "kit\", 6 for "setup\"
  // and 5 for "a.exe" make 18.
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 32), 18u);
  EXPECT_EQ(std::u16string(buffer), u"C:\\kit\\setup\\a.exe");
  // Too small: cut, NUL-terminated, and the buffer's size as the result.
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 7), 7u);
  // Of the 7 places one goes to the NUL, which leaves the six characters of "C:\kit".
  EXPECT_EQ(std::u16string(buffer), u"C:\\kit");
  EXPECT_EQ(GetModuleFileNameW(buffer, buffer, 32), 0u);  // another module
  platform::SetProgramPath(u"");
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 32), 0u);
}

}  // namespace
