// resources/dialogs/Dialog258.h - the Tools dialog's page "新規文書".
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 258, a borderless page: group "新規文書作成" (342, 304), group
/// "イメージ貼付け関連" (308, 309, 312, 310, 311) and group "HTML/XMLの生成"
/// (313, 315, 316).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate258() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Used for the three group boxes, which only frame the buttons.
  constexpr auto kNone = platform::kStyleNone;
  // Button 311 is 212 wide because its long text takes both columns and the gap between them: 104
  // + 4 + 104. The groups end at 37, 112 and 169, so only 7 of the page's 176 units stay free
  // below them. Ids 308 to 313 also occur on page 254 with other meanings, for example 313, which
  // generates HTML here and sets the display of blanks there.
  static const platform::DialogTemplate t{
      258,
      u"",
      u"Yu Gothic UI",
      9,
      233,
      176,
      platform::kDlgChild,
      {
          {-1, ControlKind::GroupBox, u"新規文書作成", 5, 3, 223, 34, kNone},
          {342, ControlKind::PushButton, u"請・明・要(&1)", 12, 15, 104, 14, kTabStop},
          {304, ControlKind::PushButton, u"図面貼付け用(&2)", 120, 15, 104, 14, kTabStop},
          {-1, ControlKind::GroupBox, u"イメージ貼付け関連", 5, 42, 223, 70, kNone},
          {308, ControlKind::PushButton, u"イメージファイルを貼付け(&Z)", 12, 54, 104, 14, kTabStop},
          {309, ControlKind::PushButton, u"連続貼付け(&X)", 120, 54, 104, 14, kTabStop},
          {312, ControlKind::PushButton, u"連続貼付けHTML(&C)", 12, 72, 104, 14, kTabStop},
          {310, ControlKind::PushButton, u"文書余白を小さく(&V)", 120, 72, 104, 14, kTabStop},
          {311, ControlKind::PushButton, u"番号ヘッダテキストボックスを挿入(&B)", 12, 90, 212, 14,
           kTabStop},
          {-1, ControlKind::GroupBox, u"HTML/XMLの生成", 5, 117, 223, 52, kNone},
          {313, ControlKind::PushButton, u"HTML生成(&U)", 12, 129, 104, 14, kTabStop},
          {315, ControlKind::PushButton, u"アーカイブHTML生成(&I)", 120, 129, 104, 14, kTabStop},
          {316, ControlKind::PushButton, u"符号表XML生成(&O)", 12, 147, 104, 14, kTabStop},
      }};
  return t;
}
