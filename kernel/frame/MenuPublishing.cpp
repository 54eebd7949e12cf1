/*
 * Turns a finished MenuItemList into the kernel's menu string and supplies the parts of numbered
 * captions: escaped label, access key and group start. Keys and group positions come from two
 * Option settings, which the free functions read at each call and MenuNumbering keeps from its
 * construction. Both ways end in the same helpers, so equal settings give equal answers.
 */
#include "kernel/frame/MenuPublishing.h"

#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

VARIANT_BOOL Flag(bool set) { return set ? VARIANT_TRUE : VARIANT_FALSE; }

std::u16string OptionText(KernelApi& k, std::u16string_view key, std::u16string_view def) {
  CIniFile ini(SettingsFilePath(k));
  return ini.GetString(u"Option", key, def);
}

constexpr std::u16string_view kDefaultAccessKeys = u"JKL;UI7890";
constexpr std::u16string_view kDefaultGroupStarts = u"1,5,7,11";

bool ListsPosition(std::u16string_view groups, std::int64_t n) {
  // Commas around both the list and the number make only whole entries match: for "5,11", position
  // 1 is not found, because ",5,11," holds no ",1,".
  const std::u16string haystack = u"," + std::u16string(groups) + u",";
  return haystack.find(u"," + IntToStrSigned(n) + u",") != std::u16string::npos;
}

}  // namespace

void PublishMenu(KernelApi& k, const MenuItemList& items) {
  k.MenuStringReset();
  for (std::int64_t i = 0; i < items.Count(); ++i) {
    const MenuItem item = items.GetAt(i);
    k.MenuStringAdd(static_cast<std::int32_t>(item.MenuID),
                    static_cast<std::int32_t>(item.DependMenuID), Flag(item.PopUp()), item.Caption,
                    item.ToDo, item.Parameter, Flag(item.Enabled), Flag(item.BeginGroup()),
                    Flag(item.Checked()));
  }
}

std::u16string MenuLabel(std::u16string_view text) {
  std::u16string label(text);
  ReplaceAll(label, u"&", u"&&");
  return label;
}

std::u16string AccessKeySuffix(std::u16string_view keys, std::int64_t n) {
  // The default key list has ten characters, so item 10 gets "  (&0)" and item 11 gets no suffix.
  if (n < 1 || static_cast<std::int64_t>(keys.size()) < n) return {};
  return u"  (&" + Mid(keys, n, 1) + u")";
}

std::u16string DigitAccessKeySuffix(std::int64_t n) { return AccessKeySuffix(u"1234567890", n); }

std::u16string MenuAccessKeySuffix(KernelApi& k, std::int64_t n) {
  return AccessKeySuffix(OptionText(k, u"Accesskey", kDefaultAccessKeys), n);
}

VARIANT_BOOL IsMenuGroupStart(KernelApi& k, std::int64_t n) {
  return Flag(ListsPosition(OptionText(k, u"BeginGroup", kDefaultGroupStarts), n));
}

MenuNumbering::MenuNumbering(KernelApi& k) {
  const CIniFile ini(SettingsFilePath(k));
  keys_ = ini.GetString(u"Option", u"Accesskey", kDefaultAccessKeys);
  groups_ = ini.GetString(u"Option", u"BeginGroup", kDefaultGroupStarts);
}

// The leading :: is needed: without it the name would find this one-argument member and not the
// free function.
std::u16string MenuNumbering::AccessKeySuffix(std::int64_t n) const { return ::AccessKeySuffix(keys_, n); }

bool MenuNumbering::IsGroupStart(std::int64_t n) const { return ListsPosition(groups_, n); }
