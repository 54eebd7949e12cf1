// foundation/store/SettingsTable.h - a group of settings read and written through one table of keys.
//
// A group of settings lives in one struct and in one section of the settings
// file. Its table names, row by row, the key and the member that holds the
// value; the member's initialiser in the struct is the default a missing key
// reads as, so a key, its member and its default are written down once. The
// member's type says how the value is kept (IniFile.h):
//   bool            "True"/"False"              GetBool / SetBool
//   std::int64_t    decimal                     GetInt / SetInt
//   std::u16string  as it is                    GetString / SetString
//                   PiecesSetting: in numbered pieces of 64 characters
//                                               GetLongString / SetLongString
//
//   constexpr SettingKey<FigReferPieces> kKeys[] = {
//       Setting<&FigReferPieces::A>(u"FF_A"), Setting<&FigReferPieces::AFreq>(u"FF_AFreq")};
//   FigReferPieces p = ReadSettings<FigReferPieces>(ini, u"Option", kKeys);
//   bool stored = WriteSettings(ini, u"Option", kKeys, p);
//
// A `keyPrefix` goes in front of every key of the table (a group kept once
// per dialog under the dialog's prefix). Each row costs one store lookup.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/store/IniFile.h"

/// One row of a group's table: the key, and how its member of S is read
/// from the store and set in it. Made by Setting or PiecesSetting.
template <class S>
struct SettingKey {
  std::u16string_view key;
  void (*read)(const CIniFile& ini, std::u16string_view section, std::u16string_view key, S& into);
  bool (*write)(CIniFile& ini, std::u16string_view section, std::u16string_view key, const S& from);
};

namespace settings_table {
template <class M>
struct MemberOf;
template <class S, class T>
struct MemberOf<T S::*> {
  using Struct = S;
  using Type = T;
};
template <auto Member>
using StructOf = typename MemberOf<decltype(Member)>::Struct;
template <auto Member>
using TypeOf = typename MemberOf<decltype(Member)>::Type;

/// `key` after `prefix`: `key` itself without a prefix, else the two joined
/// in `buffer`.
inline std::u16string_view KeyAfter(std::u16string_view prefix, std::u16string_view key,
                                    std::u16string& buffer) {
  if (prefix.empty()) return key;
  return buffer.assign(prefix).append(key);
}
}  // namespace settings_table

/// The row of `key`, held by `Member` (`&S::Name`, a bool, std::int64_t or
/// std::u16string member).
template <auto Member>
constexpr SettingKey<settings_table::StructOf<Member>> Setting(std::u16string_view key) {
  using S = settings_table::StructOf<Member>;
  using T = settings_table::TypeOf<Member>;
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::u16string>,
                "a setting is a bool, a std::int64_t or a std::u16string");
  return {key,
          [](const CIniFile& ini, std::u16string_view section, std::u16string_view k, S& into) {
            T& value = into.*Member;
            if constexpr (std::is_same_v<T, bool>) value = ini.GetBool(section, k, value);
            else if constexpr (std::is_same_v<T, std::int64_t>) value = ini.GetInt(section, k, value);
            else value = ini.GetString(section, k, value);
          },
          [](CIniFile& ini, std::u16string_view section, std::u16string_view k, const S& from) {
            const T& value = from.*Member;
            if constexpr (std::is_same_v<T, bool>) return ini.SetBool(section, k, value);
            else if constexpr (std::is_same_v<T, std::int64_t>) return ini.SetInt(section, k, value);
            else return ini.SetString(section, k, value);
          }};
}

/// The row of `key`, a text held by `Member` and kept in numbered pieces of
/// 64 characters (a value may be longer than one line of the store takes).
template <auto Member>
constexpr SettingKey<settings_table::StructOf<Member>> PiecesSetting(std::u16string_view key) {
  using S = settings_table::StructOf<Member>;
  static_assert(std::is_same_v<settings_table::TypeOf<Member>, std::u16string>, "pieces hold a text");
  return {key,
          [](const CIniFile& ini, std::u16string_view section, std::u16string_view k, S& into) {
            into.*Member = ini.GetLongString(section, k, into.*Member);
          },
          [](CIniFile& ini, std::u16string_view section, std::u16string_view k, const S& from) {
            return ini.SetLongString(section, k, from.*Member);
          }};
}

/// The group as `section` of `ini` holds it: every row's key (after
/// `keyPrefix`) read into its member, a missing key leaving the member's
/// default. Never changes the store.
template <class S>
[[nodiscard]] S ReadSettings(const CIniFile& ini, std::u16string_view section,
                             std::type_identity_t<std::span<const SettingKey<S>>> keys,
                             std::u16string_view keyPrefix = {}) {
  S settings;
  std::u16string prefixed;
  for (const SettingKey<S>& row : keys)
    row.read(ini, section, settings_table::KeyAfter(keyPrefix, row.key, prefixed), settings);
  return settings;
}

/// Sets every row's key (after `keyPrefix`) in `section` of `ini` from
/// `settings`, in the order of the table; the caller saves. Returns false
/// when the store refused a value (a text holding a line break: that one is
/// not set, the others are).
template <class S>
bool WriteSettings(CIniFile& ini, std::u16string_view section,
                   std::type_identity_t<std::span<const SettingKey<S>>> keys, const S& settings,
                   std::u16string_view keyPrefix = {}) {
  bool stored = true;
  std::u16string prefixed;
  for (const SettingKey<S>& row : keys)
    stored &= row.write(ini, section, settings_table::KeyAfter(keyPrefix, row.key, prefixed), settings);
  return stored;
}
