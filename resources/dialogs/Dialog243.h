// resources/dialogs/Dialog243.h - the template of the invention title's detection method.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 243 "発明の名称の抽出法の設定": the choices 316 (cutting at る, た
/// and 、) and 315 (the element-name engine) in a group box, 更新して閉じる
/// (1, default), キャンセル (2) and Help (9). Caption and window menu.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate243() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      243,
      u"発明の名称の抽出法の設定",
      u"Yu Gothic UI",
      9,
      205,
      85,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame,
      {
          {-1, ControlKind::GroupBox, u"【請求項○】の内容からの発明の名称の抽出法を選択します;", 7, 7, 191,
           49, platform::kStyleNone},
          {316, ControlKind::RadioButton, u"「る」「た」「、」切り飛ばし法", 24, 24, 90, 10,
           platform::kGroup | kTabStop},
          {315, ControlKind::RadioButton, u"EDE法", 24, 37, 90, 10, platform::kStyleNone},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 29, 64, 61, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 94, 64, 36, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 140, 64, 34, 14, kTabStop},
      }};
  return t;
}
