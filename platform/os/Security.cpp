/*
 * Answers whether the program runs as administrator from one process-wide flag.
 * AllocateAndInitializeSid registers a Sid as a kernel object and hands out its handle as the
 * PSID. CheckTokenMembership and FreeSid look that handle up again by type before they use it.
 */
#include "platform/os/Security.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

bool& Elevated() {
  static bool elevated = false;
  return elevated;
}

struct Sid : KernelObject {
  SID_IDENTIFIER_AUTHORITY authority{};
  std::vector<DWORD> subAuthorities;
};

// The whole identifier must match: authority 5, then exactly 32 and 544 in that order. A lone 32,
// or a third value after 544, is another group.
bool IsAdministratorsGroup(const Sid& sid) {
  return std::equal(std::begin(sid.authority.Value), std::end(sid.authority.Value),
                    std::begin(SECURITY_NT_AUTHORITY.Value)) &&
         sid.subAuthorities == std::vector<DWORD>{SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS};
}

}  // namespace

void SetRunningAsAdministrator(bool elevated) { Elevated() = elevated; }

}  // namespace platform

BOOL AllocateAndInitializeSid(const SID_IDENTIFIER_AUTHORITY* authority, BYTE count, DWORD sub0,
                              DWORD sub1, DWORD sub2, DWORD sub3, DWORD sub4, DWORD sub5,
                              DWORD sub6, DWORD sub7, PSID* sid) {
  if (sid == nullptr) return FALSE;
  *sid = nullptr;
  if (authority == nullptr || count < 1 || count > 8) return FALSE;
  auto made = std::make_unique<platform::Sid>();
  made->authority = *authority;
  const DWORD subs[] = {sub0, sub1, sub2, sub3, sub4, sub5, sub6, sub7};
  made->subAuthorities.assign(subs, subs + count);
  *sid = platform::AddKernelObject(std::move(made));
  return TRUE;
}

PSID FreeSid(PSID sid) {
  // The lookup by type keeps a handle to another kind of object from being closed here.
  if (platform::FindKernelObjectAs<platform::Sid>(sid) != nullptr) CloseHandle(sid);
  return nullptr;
}

BOOL CheckTokenMembership(HANDLE token, PSID sid, BOOL* isMember) {
  const auto* group = platform::FindKernelObjectAs<platform::Sid>(sid);
  // A failed test leaves *isMember unwritten; "not a member" is TRUE with *isMember FALSE.
  if (token != nullptr || group == nullptr || isMember == nullptr) return FALSE;
  *isMember = platform::IsAdministratorsGroup(*group) && platform::Elevated() ? TRUE : FALSE;
  return TRUE;
}
