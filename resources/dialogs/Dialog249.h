// resources/dialogs/Dialog249.h - the template of the decoration choice.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 249 "書式の選択": group box 334 around the four decorations, one
/// under the other (radios 330 下線, 331 太下線, 332 黄色の蛍光ペン, 335
/// 斜体), label 372 and drop-down list 371 for blanks, line breaks and 【】,
/// then 実行 (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate249() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      249,
      u"書式の選択",
      u"Yu Gothic UI",
      9,
      159,
      114,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {334, ControlKind::GroupBox, u"変更部分に適用する書式を選択してください ;", 7, 5, 145, 62,
           platform::kStyleNone},
          // The radios report double clicks: one chooses and runs at once.
          {330, ControlKind::RadioButton, u"下線", 17, 17, 120, 10,
           kTabStop | platform::kGroup | platform::kNotify},
          {331, ControlKind::RadioButton, u"太下線", 17, 29, 120, 10, platform::kNotify},
          {332, ControlKind::RadioButton, u"黄色の蛍光ペン", 17, 41, 120, 10, platform::kNotify},
          {335, ControlKind::RadioButton, u"斜体", 17, 53, 120, 10, platform::kNotify},
          {372, ControlKind::Static, u"スペースや改行、【】には書式を", 7, 72, 124, 8,
           platform::kStyleNone},
          {371, ControlKind::ComboList, u"", 92, 82, 60, 40, kTabStop | platform::kVScroll},
          {1, ControlKind::DefPushButton, u"実行(&E)", 7, 96, 45, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 57, 96, 45, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 107, 96, 45, 14, kTabStop},
      }};
  return t;
}
