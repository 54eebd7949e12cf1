// resources/dialogs/Dialog255.h - the Tools dialog's page "レポート・情報".
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 255, a borderless page: group "レポート" (302, 341, 324) and group
/// "情報の取得" (303, 317).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate255() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Keeps the two group box entries short; they are frames and take no tab stop.
  constexpr auto kNone = platform::kStyleNone;
  // Ids must be read together with the page: 317 is the IPC query here but a slide replacement on
  // page 254. Both groups use columns at x = 12 and x = 120, each 104 wide, which leaves a gap of
  // 4 units.
  static const platform::DialogTemplate t{
      255,
      u"",
      u"Yu Gothic UI",
      9,
      233,
      176,
      platform::kDlgChild,
      {
          {-1, ControlKind::GroupBox, u"レポート", 5, 3, 223, 66, kNone},
          {302, ControlKind::PushButton, u"符号表(&Q)", 12, 15, 104, 14, kTabStop},
          {341, ControlKind::PushButton, u"符号表オプション(&W)", 120, 15, 104, 14, kTabStop},
          {324, ControlKind::PushButton, u"請求項従属ツリー(&E)", 12, 33, 104, 14, kTabStop},
          {-1, ControlKind::GroupBox, u"情報の取得", 5, 75, 223, 40, kNone},
          {303, ControlKind::PushButton, u"要約の文字カウント(&A)", 12, 88, 104, 14, kTabStop},
          {317, ControlKind::PushButton, u"IPC照会(&S)", 120, 88, 104, 14, kTabStop},
      }};
  return t;
}
