// resources/dialogs/Dialog261.h - the template of the new description document.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 261 "原稿の新規作成": the layout list 359 ("40×50", "40×29",
/// "36×29", filled by the dialog) in the group box "体裁を選びます ;", the
/// check box 333 that adds page numbers, and 作成 (1, default), キャンセル (2)
/// and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate261() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      261,
      u"原稿の新規作成",
      u"Yu Gothic UI",
      9,
      190,
      66,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"体裁を選びます ;", 7, 7, 120, 32, platform::kStyleNone},
          {359, ControlKind::ComboList, u"", 14, 19, 106, 60, kTabStop},
          {333, ControlKind::AutoCheckBox, u"ページ番号を付加", 14, 47, 100, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"作成", 135, 7, 48, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 135, 25, 48, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 135, 43, 48, 14, kTabStop},
      }};
  return t;
}
