// resources/dialogs/Dialog201.h - the template of the claim and figure format editor.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 201 "フォーマットの編集" (the editor sets its own caption): the
/// format text in edit 201 (several lines), the placeholders of 293 added
/// to it by 295; the format-drive string in edit 202 (one line), the
/// placeholders of 296 added to it by 294; OK (1, default), キャンセル (2)
/// and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate201() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      201,
      u"フォーマットの編集",
      u"Yu Gothic UI",
      9,
      295,
      175,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {205, ControlKind::Static, u"フォーマット文字列 ;", 7, 8, 81, 8, platform::kStyleNone},
          {201, ControlKind::Edit, u"", 7, 17, 281, 53,
           platform::kMultiLine | platform::kAutoVScroll | platform::kBorder | kTabStop},
          {295, ControlKind::PushButton, u"追加", 186, 73, 23, 14, kTabStop},
          {293, ControlKind::ComboList, u"", 211, 73, 77, 69, platform::kVScroll | kTabStop},
          {206, ControlKind::Static, u"フォーマットドライブ文字列 ;", 7, 97, 101, 8, platform::kStyleNone},
          {202, ControlKind::Edit, u"", 7, 107, 281, 12, platform::kAutoHScroll | platform::kBorder | kTabStop},
          {294, ControlKind::PushButton, u"追加", 185, 121, 23, 14, kTabStop},
          {296, ControlKind::ComboList, u"", 211, 121, 77, 69, platform::kVScroll | kTabStop},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 68, 154, 64, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 137, 154, 38, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 190, 154, 35, 14, kTabStop},
      }};
  return t;
}
