// resources/dialogs/Dialog224.h - the template of the numeric-expansion format editor.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 224 "数値展開入力用フォーマットの編集": the Name in edit 209 (one
/// line), the Body in edit 208 (several lines; Enter makes a new line), the
/// OK button 1 (default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate224() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      224,
      u"数値展開入力用フォーマットの編集",
      u"Yu Gothic UI",
      9,
      239,
      185,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"", 7, 1, 225, 155, platform::kStyleNone},
          {-1, ControlKind::Static, u"フォーマットの名前を指定します（50文字以内） ;", 19, 12, 138, 8,
           platform::kStyleNone},
          {209, ControlKind::Edit, u"", 16, 21, 204, 12,
           platform::kAutoHScroll | platform::kBorder | kTabStop},
          {-1, ControlKind::Static, u"フォーマットを300文字以内で入力して下さい ;", 19, 42, 132, 8,
           platform::kStyleNone},
          {208, ControlKind::Edit, u"", 16, 51, 205, 97,
           platform::kMultiLine | platform::kAutoVScroll | platform::kVScroll |
               platform::kWantReturn | platform::kBorder | kTabStop},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 42, 164, 62, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 107, 164, 39, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 158, 164, 38, 14, kTabStop},
      }};
  return t;
}
