// resources/dialogs/Dialog245.h - the template of the quick-jump settings.
#pragma once

#include <cstdint>

#include "platform/ui/DialogTemplate.h"

/// Dialog 245 "クイックジャンプの設定": the six built-in targets (330 to 335),
/// then five user rows n = 1..5, each an on box (319 + n), a search field
/// (335 + n), a regular-expression box (324 + n) and a menu-text field
/// (340 + n); 更新して閉じる (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate245() {
  using platform::ControlKind;
  using platform::kTabStop;
  // A lambda builds the template because the user rows come from a loop. It runs once, on the
  // first call, and later calls return the same const object.
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{
        245,
        u"クイックジャンプの設定",
        u"Yu Gothic UI",
        9,
        221,
        197,
        platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
            platform::kDlgCenter,
        {
            {-1, ControlKind::GroupBox, u"検索基本文字列 ;", 7, 7, 207, 54, platform::kStyleNone},
            {330, ControlKind::AutoCheckBox, u"【書類名】", 12, 20, 43, 10, kTabStop},
            {331, ControlKind::AutoCheckBox, u"【請求項○】", 58, 20, 50, 10, kTabStop},
            {332, ControlKind::AutoCheckBox, u"【課題を解決するための手段】", 109, 20, 102, 10, kTabStop},
            {334, ControlKind::AutoCheckBox, u"【発明の効果】", 12, 33, 50, 10, kTabStop},
            {335, ControlKind::AutoCheckBox, u"【図面の簡単な説明】", 71, 33, 77, 10, kTabStop},
            {333, ControlKind::AutoCheckBox, u"【発明を実施するための最良の形態】", 12, 47, 123, 10, kTabStop},
            {-1, ControlKind::GroupBox, u"ユーザ設定文字列 ;", 7, 66, 207, 103, platform::kStyleNone},
            {-1, ControlKind::Static, u"On", 18, 77, 9, 8, platform::kStyleNone},
            {-1, ControlKind::Static, u"検索文字列", 53, 77, 35, 8, platform::kStyleNone},
            {-1, ControlKind::Static, u"正規表現", 109, 77, 30, 8, platform::kStyleNone},
            {-1, ControlKind::Static, u"表示文字列", 151, 77, 35, 8, platform::kStyleNone},
        }};
    // Row n takes its label from rowNumbers[n - 1], so the array needs at least as many entries as
    // the loop has rounds.
    const char16_t* rowNumbers[] = {u"1;", u"2;", u"3;", u"4;", u"5;"};
    for (int n = 1; n <= 5; ++n) {
      // Rows lie 16 units apart: n = 1 gives y = 87 and n = 5 gives 151, whose fields end at 162,
      // inside the group box that ends at 169.
      const int y = 87 + 16 * (n - 1);
      const std::uint32_t field = platform::kBorder | platform::kAutoHScroll | kTabStop;
      // The label (y + 1, 8 high), the boxes (y, 10 high) and the fields (y - 1, 12 high) share
      // the centre line y + 5.
      d.controls.push_back({-1, ControlKind::Static, rowNumbers[n - 1], 11, y + 1, 8, 8, platform::kStyleNone});
      // The rows use ids 320-324, 325-329, 336-340 and 341-345, around the built-in 330-335. The
      // ranges are packed: a sixth row would give this box 325, already the regular-expression box
      // of row 1.
      d.controls.push_back({319 + n, ControlKind::AutoCheckBox, u"", 19, y, 8, 10, kTabStop});
      d.controls.push_back({335 + n, ControlKind::Edit, u"", 29, y - 1, 84, 12, field});
      d.controls.push_back({324 + n, ControlKind::AutoCheckBox, u"", 118, y, 8, 10, kTabStop});
      d.controls.push_back({340 + n, ControlKind::Edit, u"", 131, y - 1, 76, 12, field});
    }
    d.controls.push_back({1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 37, 176, 61, 14, kTabStop});
    d.controls.push_back({2, ControlKind::PushButton, u"キャンセル", 102, 176, 36, 14, kTabStop});
    d.controls.push_back({9, ControlKind::PushButton, u"ヘルプ(&H)", 151, 176, 34, 14, kTabStop});
    return d;
  }();
  return t;
}
