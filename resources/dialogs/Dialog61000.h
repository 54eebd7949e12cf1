// resources/dialogs/Dialog61000.h - the message box's dialog template.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 61000: three button slots, Help, the message field and the icon
/// placeholder. Caption and window menu, centred, title "メッセージ".
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate61000() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      61000,
      u"メッセージ",
      u"Yu Gothic UI",
      9,
      276,
      102,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {61006, ControlKind::PushButton, u"Button1", 7, 81, 50, 14, platform::kTabStop},
          {61007, ControlKind::PushButton, u"Button2", 64, 81, 50, 14, platform::kTabStop},
          {61008, ControlKind::PushButton, u"Button3", 120, 81, 50, 14, platform::kTabStop},
          {61009, ControlKind::PushButton, u"Help", 219, 81, 50, 14, platform::kTabStop},
          {61001, ControlKind::Edit, u"", 37, 7, 232, 68,
           platform::kMultiLine | platform::kReadOnly | platform::kAutoVScroll},
          {61002, ControlKind::Picture, u"(削除禁止)ダミー", 7, 9, 28, 25, platform::kStyleNone},
      }};
  return t;
}
