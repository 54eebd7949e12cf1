// resources/dialogs/Dialog221.h - the template of the number-string dialog of the numbered-item slide.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 221 "番号の置換え" (the marking run sets its own caption): the
/// number string in combo box 266 (an edit field over the presets) inside
/// group box 276, 次へ (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate221() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      221,
      u"番号の置換え",
      u"Yu Gothic UI",
      9,
      223,
      78,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {276, ControlKind::GroupBox,
           u"置き換えたい文字列（置換え文字列）を指定して下さい。番号は○で指定します ;", 7, 7, 209, 40,
           platform::kStyleNone},
          {266, ControlKind::ComboBox, u"", 15, 23, 192, 80,
           platform::kAutoHScroll | platform::kVScroll | kTabStop},
          {1, ControlKind::DefPushButton, u"次へ(&N)", 43, 56, 56, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 104, 56, 50, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 160, 56, 56, 14, kTabStop},
      }};
  return t;
}
