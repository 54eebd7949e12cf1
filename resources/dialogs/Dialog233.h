// resources/dialogs/Dialog233.h - the template of the parentheses choice.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 233 "符号へのカッコの付加／削除処理": the two modes in a group
/// (radios 301 add, 302 remove, neither checked at first), the highlighter
/// group 300 with its two check boxes (257 yellow for what was converted, 258
/// grey for what was left), then 処理を実行 (1, default), キャンセル (2) and
/// Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate233() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      233,
      u"符号へのカッコの付加／削除処理",
      u"Yu Gothic UI",
      9,
      203,
      118,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"処理の選択 ;", 7, 5, 189, 42, platform::kStyleNone},
          {301, ControlKind::RadioButton, u"符号にカッコを付加する；１５ａ→（１５ａ）", 15, 17, 175, 10,
           kTabStop | platform::kGroup},
          {302, ControlKind::RadioButton, u"符号のカッコを削除する；（１５ａ）→１５ａ", 15, 31, 175, 10,
           platform::kStyleNone},
          {300, ControlKind::GroupBox, u"蛍光ペン ;", 7, 52, 189, 40, platform::kStyleNone},
          {257, ControlKind::AutoCheckBox, u"黄色", 15, 64, 175, 10, kTabStop | platform::kGroup},
          {258, ControlKind::AutoCheckBox, u"グレー", 15, 77, 175, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"処理を実行(&G)", 7, 98, 66, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 79, 98, 55, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 140, 98, 56, 14, kTabStop},
      }};
  return t;
}
