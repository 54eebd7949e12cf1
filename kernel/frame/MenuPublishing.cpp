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

std::u16string AccessKeySuffix(std::u16string_view keys, std::int64_t n) {
  if (n < 1 || static_cast<std::int64_t>(keys.size()) < n) return {};
  return u"  (&" + Mid(keys, n, 1) + u")";
}

std::u16string DigitAccessKeySuffix(std::int64_t n) { return AccessKeySuffix(u"1234567890", n); }

std::u16string MenuAccessKeySuffix(KernelApi& k, std::int64_t n) {
  return AccessKeySuffix(OptionText(k, u"Accesskey", u"JKL;UI7890"), n);
}

VARIANT_BOOL IsMenuGroupStart(KernelApi& k, std::int64_t n) {
  const std::u16string haystack = u"," + OptionText(k, u"BeginGroup", u"1,5,7,11") + u",";
  const std::u16string needle = u"," + IntToStrSigned(n) + u",";
  return Flag(haystack.find(needle) != std::u16string::npos);
}
