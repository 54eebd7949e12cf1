// resources/dialogs/Dialog260.h - the template of the series paste settings.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 260 "イメージの連続貼付けの設定": the header list (347, or the
/// locked header in static 369), the order list (352), the kind checks (359
/// .png, 350 .gif, 351 .bmp, 355 .jpg/.jpeg), the number modes (radios 354,
/// 353, 348) with the start number (label 365, edit 356, up-down 357), the
/// resolution group (364) with its list (358), shrinking (334) and page
/// breaks (333), the summary (349, read-only); OK (1), Cancel (2), Help (9).
/// The three radios stand next to each other so that they form one group.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate260() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      260,
      u"イメージの連続貼付けの設定",
      u"Yu Gothic UI",
      9,
      330,
      286,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"番号ヘッダ", 7, 7, 100, 32},
          {347, ControlKind::ComboList, u"", 15, 20, 84, 14, platform::kVScroll | kTabStop},
          {369, ControlKind::Static, u"", 15, 22, 84, 8},
          {-1, ControlKind::GroupBox, u"イメージの貼付け順", 113, 7, 106, 32},
          {352, ControlKind::ComboList, u"", 121, 20, 90, 14, platform::kVScroll | kTabStop},
          {-1, ControlKind::GroupBox, u"拡張子", 225, 7, 98, 32},
          {359, ControlKind::AutoCheckBox, u".png", 231, 18, 40, 8, kTabStop | platform::kGroup},
          {350, ControlKind::AutoCheckBox, u".gif", 275, 18, 40, 8, kTabStop},
          {351, ControlKind::AutoCheckBox, u".bmp", 231, 28, 40, 8, kTabStop},
          {355, ControlKind::AutoCheckBox, u".jpg, .jpeg", 275, 28, 46, 8, kTabStop},
          {-1, ControlKind::GroupBox, u"挿入される番号の生成方法", 7, 45, 316, 58},
          {354, ControlKind::RadioButton, u"ファイル名から生成した番号を挿入する", 15, 57, 200, 10,
           kTabStop | platform::kGroup},
          {353, ControlKind::RadioButton, u"連番を振る", 15, 71, 60, 10, platform::kStyleNone},
          {348, ControlKind::RadioButton, u"番号は挿入せず、番号の部分は空白にする", 15, 85, 200, 10,
           platform::kStyleNone},
          {365, ControlKind::Static, u"開始番号 ;", 82, 72, 36, 8, platform::kGroup},
          {356, ControlKind::Edit, u"", 120, 70, 26, 13,
           platform::kBorder | platform::kNumber | kTabStop},
          {357, ControlKind::UpDown, u"", 146, 70, 10, 13},
          {364, ControlKind::GroupBox, u"貼付け解像度", 7, 109, 316, 44},
          {358, ControlKind::ComboList, u"", 15, 121, 90, 14, platform::kVScroll | kTabStop},
          {334, ControlKind::AutoCheckBox, u"画像を6%程度縮小して貼り付ける", 115, 121, 200, 10,
           kTabStop},
          {333, ControlKind::AutoCheckBox, u"イメージを1枚貼り付けるごとに改ページする", 115, 137, 200,
           10, kTabStop},
          {-1, ControlKind::Static, u"貼付けの概要 ;", 7, 160, 80, 8},
          {349, ControlKind::Edit, u"", 7, 171, 316, 88,
           platform::kMultiLine | platform::kReadOnly | platform::kVScroll |
               platform::kAutoVScroll | platform::kBorder},
          {1, ControlKind::DefPushButton, u"貼付け実行(&G)", 97, 265, 62, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 165, 265, 45, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 216, 265, 45, 14, kTabStop},
      }};
  return t;
}
