// tests/support/PosixAcl.h - access control lists in the kernel's own form, for machines without setfacl.
//
// The kernel keeps a file's list as the extended attribute
// "system.posix_acl_access" and a folder's default for new files as
// "system.posix_acl_default", both in one binary form: a version, then one
// entry a user or group with its rights.
//
//   const std::string acl = PosixAcl({{kAclUserObj, 6}, {kAclUser, 6, 60003}, {kAclGroupObj, 4},
//                                     {kAclMask, 6}, {kAclOther, 0}});
//   ::setxattr(folder, kAclDefault, acl.data(), acl.size(), 0);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

inline constexpr char kAclAccess[] = "system.posix_acl_access";
inline constexpr char kAclDefault[] = "system.posix_acl_default";

/// The kinds of entry, as the kernel numbers them.
inline constexpr std::uint16_t kAclUserObj = 0x01;   ///< the owner
inline constexpr std::uint16_t kAclUser = 0x02;      ///< a user named by id
inline constexpr std::uint16_t kAclGroupObj = 0x04;  ///< the owning group
inline constexpr std::uint16_t kAclGroup = 0x08;     ///< a group named by id
inline constexpr std::uint16_t kAclMask = 0x10;      ///< the most a named entry or the group gets
inline constexpr std::uint16_t kAclOther = 0x20;     ///< everyone else

struct AclEntry {
  std::uint16_t tag;
  std::uint16_t rights;  ///< 4 read, 2 write, 1 execute or search
  std::uint32_t id = 0xFFFFFFFF;  ///< the user or group, for kAclUser and kAclGroup
};

/// The entries in the kernel's form (in the kernel's order: by tag, then id).
inline std::string PosixAcl(std::initializer_list<AclEntry> entries) {
  std::string acl;
  const auto put = [&](const void* bytes, std::size_t size) { acl.append(static_cast<const char*>(bytes), size); };
  const std::uint32_t version = 2;
  put(&version, 4);
  for (const AclEntry& e : entries) {
    put(&e.tag, 2);
    put(&e.rights, 2);
    put(&e.id, 4);
  }
  return acl;
}
