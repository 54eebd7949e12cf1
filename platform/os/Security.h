// platform/os/Security.h - group membership of the running program's token.
//
// A Windows program tests whether it runs with administrator rights by
// building the security identifier of the built-in Administrators group
// (AllocateAndInitializeSid) and asking whether its effective token is a
// member (CheckTokenMembership). Under User Account Control only an elevated
// program's token is. Here the answer is a flag that the caller sets (a test,
// or the start-up of a program from its sandbox); no other group has members.
#pragma once

#include <cstdint>

#include "platform/os/Handles.h"

using BYTE = std::uint8_t;
using PSID = void*;

struct SID_IDENTIFIER_AUTHORITY {
  BYTE Value[6];
};
inline constexpr SID_IDENTIFIER_AUTHORITY SECURITY_NT_AUTHORITY{{0, 0, 0, 0, 0, 5}};
inline constexpr DWORD SECURITY_BUILTIN_DOMAIN_RID = 32;
inline constexpr DWORD DOMAIN_ALIAS_RID_ADMINS = 544;

/// A new security identifier of `count` (1 to 8) sub-authorities, the first
/// `count` of sub0..sub7. FALSE (and *sid null) for a null authority or sid,
/// or a count outside 1 to 8. Free it with FreeSid.
BOOL AllocateAndInitializeSid(const SID_IDENTIFIER_AUTHORITY* authority, BYTE count, DWORD sub0,
                              DWORD sub1, DWORD sub2, DWORD sub3, DWORD sub4, DWORD sub5,
                              DWORD sub6, DWORD sub7, PSID* sid);

/// Releases a SID of AllocateAndInitializeSid; returns null.
PSID FreeSid(PSID sid);

/// *isMember = TRUE when the token is a member of the group `sid`: only the
/// built-in Administrators group (S-1-5-32-544) has a member, the calling
/// thread's token (token null) while the administrator flag is set. FALSE
/// (the test failed) for a token that is not null, a SID that is not one of
/// AllocateAndInitializeSid, or a null isMember.
BOOL CheckTokenMembership(HANDLE token, PSID sid, BOOL* isMember);

namespace platform {

/// Whether the program runs elevated as an administrator (default false,
/// as a program started normally under User Account Control).
void SetRunningAsAdministrator(bool elevated);

}  // namespace platform
