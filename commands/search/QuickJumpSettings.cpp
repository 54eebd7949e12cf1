/*
 * Carries the quick-jump choices between the settings file and a QuickJumpSettings record. Reading
 * opens a store of its own from a path, while writing goes into a store the caller already holds,
 * so the caller decides whether the new values are saved. Both directions build their key names in
 * the same way, and a key changed on one side alone would lose that setting on the next read.
 */
#include "commands/search/QuickJumpSettings.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"

namespace {

constexpr std::u16string_view kSection = u"QuickJump";

std::u16string RowKey(std::u16string_view word, int n) { return std::u16string(word) + IntToStr(n); }

}  // namespace

QuickJumpSettings ReadQuickJumpSettings(std::u16string_view settingsPath) {
  const CIniFile ini(settingsPath);
  QuickJumpSettings s;
  for (int b = 0; b < kQuickJumpBuiltinCount; ++b)
    s.builtins[static_cast<std::size_t>(b)] = ini.GetBool(kSection, kQuickJumpBuiltinKeys[static_cast<std::size_t>(b)], true);
  // Keys count from 1 and the array from 0: n = 3 reads UserOn3 and its companions into rows[2].
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    QuickJumpUserRow& row = s.rows[static_cast<std::size_t>(n - 1)];
    row.on = ini.GetBool(kSection, RowKey(u"UserOn", n), false);
    row.find = ini.GetString(kSection, RowKey(u"UserFind", n), u"");
    row.regex = ini.GetBool(kSection, RowKey(u"UserRegExp", n), false);
    row.menu = ini.GetString(kSection, RowKey(u"UserMenu", n), u"");
  }
  return s;
}

bool SetQuickJumpSettings(CIniFile& ini, const QuickJumpSettings& s) {
  // Collected with &=, which does not short-circuit, so one refused text does not stop the
  // remaining keys from being set.
  bool all = true;
  for (int b = 0; b < kQuickJumpBuiltinCount; ++b)
    all &= ini.SetBool(kSection, kQuickJumpBuiltinKeys[static_cast<std::size_t>(b)], s.builtins[static_cast<std::size_t>(b)]);
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    const QuickJumpUserRow& row = s.rows[static_cast<std::size_t>(n - 1)];
    all &= ini.SetBool(kSection, RowKey(u"UserOn", n), row.on);
    all &= ini.SetString(kSection, RowKey(u"UserFind", n), row.find);
    all &= ini.SetBool(kSection, RowKey(u"UserRegExp", n), row.regex);
    all &= ini.SetString(kSection, RowKey(u"UserMenu", n), row.menu);
  }
  return all;
}
