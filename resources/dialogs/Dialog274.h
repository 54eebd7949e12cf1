// resources/dialogs/Dialog274.h - the internal log's message window.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 274: the message (read-only, multi-line), the check box that stops
/// further messages, and OK.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate274() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      274,
      u"内部ログメッセージの内容",
      u"Yu Gothic UI",
      8,
      345,
      134,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {387, ControlKind::Edit, u"", 7, 7, 331, 96,
           platform::kMultiLine | platform::kReadOnly | platform::kAutoVScroll |
               platform::kVScroll | platform::kBorder | platform::kTabStop},
          {388, ControlKind::AutoCheckBox, u"これ以上ログメッセージを表示しない", 7, 112, 200, 12,
           platform::kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 288, 111, 50, 14, platform::kTabStop},
      }};
  return t;
}
