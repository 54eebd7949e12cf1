// resources/dialogs/Dialog252.h - the template of the batch superscript and subscript.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 252 "上付き/下付き一括設定", 199 x 143 units: the group box over the
/// text field (a rich edit the dialog creates at run time above the buttons)
/// and the row 302 上付き, 303 下付き, 305 ノーマル, 304 全リセット; the check
/// boxes 379 (case), 378 (width) and 333 (confirm each); 一括設定を実行 (1,
/// default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate252() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      252,
      u"上付き/下付き一括設定",
      u"Yu Gothic UI",
      9,
      199,
      143,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"検索文字列と、上付き/下付きを指定します ;", 7, 4, 185, 58,
           platform::kStyleNone},
          {302, ControlKind::PushButton, u"上付き(&P)", 17, 42, 40, 14, kTabStop},
          {303, ControlKind::PushButton, u"下付き(&B)", 61, 42, 40, 14, kTabStop},
          {305, ControlKind::PushButton, u"ノーマル(&N)", 105, 42, 40, 14, kTabStop},
          {304, ControlKind::PushButton, u"全リセット(&R)", 149, 42, 40, 14, kTabStop},
          {379, ControlKind::AutoCheckBox, u"大文字/小文字を区別(&C)", 12, 70, 90, 10, kTabStop},
          {378, ControlKind::AutoCheckBox, u"全角/半角を区別(&Y)", 105, 70, 85, 10, kTabStop},
          {333, ControlKind::AutoCheckBox, u"１つ１つ確認しながら設定(&O)", 12, 86, 150, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"一括設定を実行(&E)", 22, 120, 70, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 97, 120, 40, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 142, 120, 40, 14, kTabStop},
      }};
  return t;
}
