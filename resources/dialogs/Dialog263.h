// resources/dialogs/Dialog263.h - the template of the image paste settings.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 263 "イメージの貼付けの設定": the header list (347) and the number
/// (336, label 366) in the group of the inserted text, the resolution list
/// (358, label 363), shrinking (334) and the page break (360); OK (1),
/// Cancel (2) and Help (9). The header-text-box mode hides 358, 363 and 334
/// and moves 360 and the buttons up.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate263() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      263,
      u"イメージの貼付けの設定",
      u"Yu Gothic UI",
      9,
      206,
      126,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"挿入される文字列 ;", 7, 7, 192, 36},
          {-1, ControlKind::Static, u"番号ヘッダ ;", 15, 22, 40, 8},
          {347, ControlKind::ComboList, u"", 56, 20, 64, 14, platform::kVScroll | kTabStop},
          {366, ControlKind::Static, u"番号 ;", 128, 22, 22, 8},
          {336, ControlKind::Edit, u"", 152, 20, 40, 13,
           platform::kBorder | platform::kAutoHScroll | kTabStop},
          {363, ControlKind::Static, u"貼付け解像度 ;", 15, 55, 50, 8},
          {358, ControlKind::ComboList, u"", 68, 53, 80, 14, platform::kVScroll | kTabStop},
          {334, ControlKind::AutoCheckBox, u"6%程度縮小して貼り付ける(&R)", 15, 73, 180, 10, kTabStop},
          {360, ControlKind::AutoCheckBox, u"イメージ貼付け後、改ページする(&P)", 15, 88, 180, 10,
           kTabStop},
          {1, ControlKind::DefPushButton, u"貼付け実行(&G)", 24, 106, 62, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 92, 106, 45, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 143, 106, 45, 14, kTabStop},
      }};
  return t;
}
