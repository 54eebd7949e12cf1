// resources/dialogs/Dialog259.h - the Tools dialog's page "設定".
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 259, a borderless page: group "パラメータ編集" (302, 305, 306) and
/// group "フォーマット編集" (304, 303, 320, 321, 322).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate259() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Used for the two group boxes; the buttons take kTabStop.
  constexpr auto kNone = platform::kStyleNone;
  // Rows in a group are 18 units apart, as at y = 72, 90 and 108, and the second column of the
  // last row is empty. A new button there needs an id unused on this page and an access key other
  // than Q, W, E, A, S, Z, X, C and the frame's H. Ids 302 to 306 recur on other pages for
  // different tools.
  static const platform::DialogTemplate t{
      259,
      u"",
      u"Yu Gothic UI",
      9,
      233,
      176,
      platform::kDlgChild,
      {
          {-1, ControlKind::GroupBox, u"パラメータ編集", 5, 3, 223, 52, kNone},
          {302, ControlKind::PushButton, u"EDEパラメータ(&Q)", 12, 15, 104, 14, kTabStop},
          {305, ControlKind::PushButton, u"発明の名称の抽出方法(&W)", 120, 15, 104, 14, kTabStop},
          {306, ControlKind::PushButton, u"検索除外領域(&E)", 12, 33, 104, 14, kTabStop},
          {-1, ControlKind::GroupBox, u"フォーマット編集", 5, 60, 223, 70, kNone},
          {304, ControlKind::PushButton, u"請求項の自動引用入力(&A)", 12, 72, 104, 14, kTabStop},
          {303, ControlKind::PushButton, u"図面の簡単な説明の自動引用入力(&S)", 120, 72, 104, 14,
           kTabStop},
          {320, ControlKind::PushButton, u"数値展開入力用(&Z)", 12, 90, 104, 14, kTabStop},
          {321, ControlKind::PushButton, u"請求項従属表現(&X)", 120, 90, 104, 14, kTabStop},
          {322, ControlKind::PushButton, u"図面参照表現(&C)", 12, 108, 104, 14, kTabStop},
      }};
  return t;
}
