// commands/search/QuickJumpSettings.h - section "QuickJump" of the settings file.
//
// Six built-in targets (standard headings), each switched on by its key, and
// five rows of the user's own: on, search text, regular expression, menu
// text. The keys of row n carry n without a leading zero (UserOn1,
// UserFind1, UserRegExp1, UserMenu1).
//
//   QuickJumpSettings s = ReadQuickJumpSettings(path);
//   s.builtins[kQuickJumpSeikyuukou] = false;
//   SetQuickJumpSettings(ini, s);   // then the caller saves ini
#pragma once

#include <array>
#include <string>
#include <string_view>

class CIniFile;

/// The built-in targets in the order of the settings dialog (and of writing).
enum QuickJumpBuiltin {
  kQuickJumpShoruimei,       ///< 【書類名】
  kQuickJumpSeikyuukou,      ///< 【請求項○】
  kQuickJumpKaiketsuShudan,  ///< 【課題を解決するための手段】
  kQuickJumpJissiKeitai,     ///< 【発明を実施するための形態】
  kQuickJumpKouka,           ///< 【発明の効果】
  kQuickJumpZumenSetsumei,   ///< 【図面の簡単な説明】
  kQuickJumpBuiltinCount
};

/// The key of each built-in target, in the order above.
inline constexpr std::array<std::u16string_view, kQuickJumpBuiltinCount> kQuickJumpBuiltinKeys = {
    u"Shoruimei", u"Seikyuukou", u"KaiketsuShudan", u"JissiKeitai", u"Kouka", u"ZumenSetsumei"};

inline constexpr int kQuickJumpUserRows = 5;

struct QuickJumpUserRow {
  bool on = false;
  std::u16string find;  ///< the search text
  bool regex = false;   ///< the search text is a regular expression
  std::u16string menu;  ///< the caption in the menu; empty: the search text
};

struct QuickJumpSettings {
  /// Each true when its key is missing.
  std::array<bool, kQuickJumpBuiltinCount> builtins{true, true, true, true, true, true};
  /// Rows 1 to 5 at indexes 0 to 4; off and empty when missing.
  std::array<QuickJumpUserRow, kQuickJumpUserRows> rows;
};

/// The section as stored, defaults for what is missing (a missing file reads
/// as all defaults).
[[nodiscard]] QuickJumpSettings ReadQuickJumpSettings(std::u16string_view settingsPath);

/// Sets all 26 keys in `ini`, changed or not: the six built-in keys in the
/// order above, then UserOn n, UserFind n, UserRegExp n, UserMenu n for
/// n = 1..5; the caller saves. False when the store refused a text (a line
/// break or U+0000, which the file cannot hold): a refused text would leave
/// its old value beside the new others, so the caller then saves none.
bool SetQuickJumpSettings(CIniFile& ini, const QuickJumpSettings& settings);
