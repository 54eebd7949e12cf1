// resources/dialogs/Dialog256.h - the Tools dialog's page "変更履歴".
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 256, a borderless page: group "変更履歴関連" with the small icon
/// buttons of inserted text (315, 311, 316, 313, 314) and of deleted text
/// (317, 318, 319), the revision tools 305, 306, 308, 309 and the row
/// "ページ限定印刷 ;" (304, 307).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate256() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Used for the group box and the three row labels, so that tabbing goes to the buttons only.
  constexpr auto kNone = platform::kStyleNone;
  // The icon buttons are 18 wide and 20 apart, from x = 110 to 190, and the deleted-text row
  // reuses the first three columns. Their ids do not follow the screen order (315, 311, 316, 313,
  // 314), so code must go by id and not by position. They carry no access key, unlike the wider
  // buttons below. Ids 308 and 309 handle comments here but are layout presets on page 254. Each
  // label sits 3 units below the top of its buttons, which centres its 8 units on their 14: 18 to
  // 26 beside 15 to 29.
  static const platform::DialogTemplate t{
      256,
      u"",
      u"Yu Gothic UI",
      9,
      233,
      176,
      platform::kDlgChild,
      {
          {-1, ControlKind::GroupBox, u"変更履歴関連", 5, 3, 223, 168, kNone},
          {-1, ControlKind::Static, u"修正（追加）部分の表示 ;", 12, 18, 96, 8, kNone},
          {315, ControlKind::PushButton, u"人", 110, 15, 18, 14, kTabStop},
          {311, ControlKind::PushButton, u"青", 130, 15, 18, 14, kTabStop},
          {316, ControlKind::PushButton, u"ピ", 150, 15, 18, 14, kTabStop},
          {313, ControlKind::PushButton, u"黒", 170, 15, 18, 14, kTabStop},
          {314, ControlKind::PushButton, u"黒2", 190, 15, 18, 14, kTabStop},
          {-1, ControlKind::Static, u"修正（削除）部分の表示 ;", 12, 37, 96, 8, kNone},
          {317, ControlKind::PushButton, u"灰", 110, 34, 18, 14, kTabStop},
          {318, ControlKind::PushButton, u"隠", 130, 34, 18, 14, kTabStop},
          {319, ControlKind::PushButton, u"吹", 150, 34, 18, 14, kTabStop},
          {305, ControlKind::PushButton, u"削除修正部分の可視変換(&A)", 12, 56, 104, 14, kTabStop},
          {306, ControlKind::PushButton, u"修正部分を書式変換出力(&S)", 120, 56, 104, 14, kTabStop},
          {308, ControlKind::PushButton, u"コメント一覧の出力(&C)", 12, 74, 104, 14, kTabStop},
          {309, ControlKind::PushButton, u"コメントを全て削除(&D)", 120, 74, 104, 14, kTabStop},
          {-1, ControlKind::Static, u"ページ限定印刷 ;", 12, 97, 60, 8, kNone},
          {304, ControlKind::PushButton, u"変更部分だけ(&Z)", 76, 94, 70, 14, kTabStop},
          {307, ControlKind::PushButton, u"書式部分だけ(&X)", 150, 94, 70, 14, kTabStop},
      }};
  return t;
}
