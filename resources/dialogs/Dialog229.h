// resources/dialogs/Dialog229.h - the template of the EDE parameter manager.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 229 "EDEパラメータ編集": one button per parameter (288 to 291),
/// 閉じる (8, default), Help (9) and a hidden Cancel (2) that takes Escape.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate229() {
  using platform::ControlKind;
  // Windows dialogs report Escape as id 2, while the visible close button is 8, so the two ways
  // out arrive under different ids and both need handling. The hidden button overlaps the lower
  // right corner of the frame, which does not show; making it visible would need a new place. The
  // parameter buttons are 18 units apart, from 23 to 77.
  static const platform::DialogTemplate t{
      229,
      u"EDEパラメータ編集",
      u"Yu Gothic UI",
      9,
      180,
      108,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"編集したいパラメータを選択します。", 7, 7, 117, 93,
           platform::kStyleNone},
          {288, ControlKind::PushButton, u"Guard パラメータ (&G)", 14, 23, 102, 14, platform::kTabStop},
          {289, ControlKind::PushButton, u"NotElm パラメータ (&E)", 14, 41, 102, 14, platform::kTabStop},
          {290, ControlKind::PushButton, u"NotElmAfter パラメータ (&A)", 14, 59, 102, 14,
           platform::kTabStop},
          {291, ControlKind::PushButton, u"NotFugouButElm パラメータ (&B)", 14, 77, 102, 14,
           platform::kTabStop},
          {8, ControlKind::DefPushButton, u"閉じる(&C)", 133, 23, 36, 14, platform::kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 133, 42, 36, 14, platform::kTabStop},
          {2, ControlKind::PushButton, u"ダミーキャンセル", 122, 93, 55, 14,
           platform::kHidden | platform::kTabStop},
      }};
  // Callers share this one constant table, which is created on first use.
  return t;
}
