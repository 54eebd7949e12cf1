// resources/dialogs/Dialog253.h - the template of the Tools dialog's frame.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 253 "varnoke ツール群": tab control 338 over the pages (254, 255,
/// 256, 258, 259 are created inside it), キャンセル (2) and Help (9). There is
/// no OK button: pressing a tool's button is the choice.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate253() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      253,
      u"varnoke ツール群",
      u"Yu Gothic UI",
      9,
      239,
      231,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {338, ControlKind::Tab, u"", 3, 3, 233, 200, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 128, 210, 50, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 183, 210, 50, 14, kTabStop},
      }};
  return t;
}
