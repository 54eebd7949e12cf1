// resources/dialogs/Dialog208.h - the template of the editor of one EDE parameter.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 208 (title set when it opens): the explanation (215), the value
/// (214, multi-line), 初期値に戻す (10), 更新して閉じる (1, default),
/// キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate208() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      208,
      u"",
      u"Yu Gothic UI",
      9,
      299,
      215,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {207, ControlKind::Static, u"パラメータの説明 ;", 7, 6, 236, 8, platform::kStyleNone},
          {215, ControlKind::Static, u"Static", 7, 15, 285, 68, platform::kStyleNone},
          {216, ControlKind::Static,
           u"パラメータの内容（複数個設定するときは、半角の縦棒「 | 」で区切ってください） ;", 7, 93,
           236, 8, platform::kStyleNone},
          {214, ControlKind::Edit, u"", 7, 103, 285, 84,
           platform::kMultiLine | platform::kAutoVScroll | platform::kBorder | platform::kTabStop},
          {10, ControlKind::PushButton, u"初期値に戻す(&D)", 9, 194, 60, 14, platform::kTabStop},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 135, 194, 62, 14, platform::kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 205, 194, 39, 14, platform::kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 256, 194, 38, 14, platform::kTabStop},
      }};
  return t;
}
