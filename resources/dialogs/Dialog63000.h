// resources/dialogs/Dialog63000.h - the input box's dialog template.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 63000: the prompt, the one-line input, the option button, OK,
/// Cancel and Help. Caption and window menu, centred, title "ダイアログ".
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate63000() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      63000,
      u"ダイアログ",
      u"Yu Gothic UI",
      9,
      198,
      57,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {63002, ControlKind::Edit, u"", 15, 6, 170, 12,
           platform::kMultiLine | platform::kReadOnly},
          {63001, ControlKind::Edit, u"", 15, 19, 167, 12,
           platform::kAutoHScroll | platform::kTabStop},
          {63003, ControlKind::PushButton, u"独立請求項のみ", 65, 36, 68, 14, platform::kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 31, 36, 41, 14, platform::kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 79, 36, 41, 14, platform::kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 126, 36, 41, 14, platform::kTabStop},
      }};
  return t;
}
