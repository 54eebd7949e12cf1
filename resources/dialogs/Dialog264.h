// resources/dialogs/Dialog264.h - the template of the start folder choice.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 264 "フォルダの選択": radio 358 with the image folder in the sunken
/// static 361, radio 359 with the document folder in static 362 (radios and
/// statics report double-clicks, the statics clicks too); OK "指定(&S)" (1),
/// Cancel (2) and Help (9). The radios stand next to each other so that they
/// form one group.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate264() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      264,
      u"フォルダの選択",
      u"Yu Gothic UI",
      9,
      300,
      130,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox,
           u"どちらのフォルダを最初に表示しますか？目的のイメージファイルの指定に便利なフォルダを選択して下さい ;",
           7, 7, 286, 96},
          {358, ControlKind::RadioButton, u"直近に貼り付けたイメージファイルが保存されていたフォルダ ;", 15,
           24, 270, 10, kTabStop | platform::kGroup | platform::kNotify},
          {359, ControlKind::RadioButton, u"現在の文書が保存されているフォルダ ;", 15, 62, 270, 10,
           platform::kNotify},
          {361, ControlKind::Static, u"", 27, 38, 258, 14, platform::kBorder | platform::kNotify},
          {362, ControlKind::Static, u"", 27, 76, 258, 14, platform::kBorder | platform::kNotify},
          {1, ControlKind::DefPushButton, u"指定(&S)", 70, 110, 50, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 126, 110, 50, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 182, 110, 50, 14, kTabStop},
      }};
  return t;
}
