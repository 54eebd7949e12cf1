// resources/dialogs/Dialog220.h - the template of the replacement range dialog.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 220 "番号の置換え" (its users set their own caption): group box 253
/// around the two choices, all numbers (radio 254 with label 263) or the
/// range (radio 255, from edit 259 with up-down 261, label 264 "から", to edit
/// 260 with up-down 262, label 265); the preview 209 (read-only, multi-line);
/// below it the increment (label 275, edit 256, up-down 258), the yellow mark
/// (check box 257) and the out-of-range marking (label 380, list 379), which
/// a marking run hides so that the preview can grow into their place; then
/// 戻る (272), OK (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate220() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      220,
      u"番号の置換え",
      u"Yu Gothic UI",
      9,
      239,
      215,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {253, ControlKind::GroupBox, u"置き換える番号の条件を指定してください ;", 7, 5, 225, 44,
           platform::kStyleNone},
          {254, ControlKind::RadioButton, u"", 14, 17, 10, 10, kTabStop | platform::kGroup},
          {263, ControlKind::Static, u"すべての番号を置き換える", 26, 18, 150, 8, platform::kNotify},
          {255, ControlKind::RadioButton, u"", 14, 31, 10, 10, platform::kStyleNone},
          {259, ControlKind::Edit, u"", 26, 30, 26, 12,
           platform::kBorder | platform::kNumber | kTabStop | platform::kGroup},
          {261, ControlKind::UpDown, u"", 52, 30, 10, 12, platform::kStyleNone},
          {264, ControlKind::Static, u"から", 64, 32, 14, 8, platform::kNotify},
          {260, ControlKind::Edit, u"", 80, 30, 26, 12, platform::kBorder | platform::kNumber | kTabStop},
          {262, ControlKind::UpDown, u"", 106, 30, 10, 12, platform::kStyleNone},
          {265, ControlKind::Static, u"の範囲の番号だけを置き換える", 118, 32, 110, 8, platform::kNotify},
          {209, ControlKind::Edit, u"", 7, 53, 225, 108,
           platform::kMultiLine | platform::kReadOnly | platform::kVScroll | platform::kBorder},
          {275, ControlKind::Static, u"増分 ;", 9, 169, 24, 8, platform::kStyleNone},
          {256, ControlKind::Edit, u"", 36, 167, 30, 12, platform::kBorder | kTabStop},
          {258, ControlKind::UpDown, u"", 66, 167, 10, 12, platform::kStyleNone},
          {257, ControlKind::AutoCheckBox, u"置換え済を黄でマーク", 86, 168, 140, 10, kTabStop},
          {380, ControlKind::Static, u"範囲外のマーク ;", 9, 184, 60, 8, platform::kStyleNone},
          {379, ControlKind::ComboList, u"", 70, 182, 110, 60, platform::kVScroll | kTabStop},
          {272, ControlKind::PushButton, u"戻る(&B)", 7, 197, 50, 14, kTabStop},
          {1, ControlKind::DefPushButton, u"置換え実行(&R)", 62, 197, 60, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 127, 197, 50, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 182, 197, 50, 14, kTabStop},
      }};
  return t;
}
