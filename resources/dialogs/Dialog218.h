// resources/dialogs/Dialog218.h - the template of the information window options.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 218 "情報ウインドウの設定": the width (208), height (209) and font
/// size (210) of the Word side's information window, each with its range in
/// its label (244 to 246); OK (1), Cancel (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate218() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      218,
      u"情報ウインドウの設定",
      u"Yu Gothic UI",
      9,
      180,
      96,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {267, ControlKind::GroupBox, u"幅と高さを指定します ;", 7, 7, 166, 60, platform::kStyleNone},
          {244, ControlKind::Static, u"幅 (150-600) ;", 16, 22, 86, 8, platform::kStyleNone},
          {208, ControlKind::Edit, u"", 106, 20, 56, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {245, ControlKind::Static, u"高さ (150-800) ;", 16, 36, 86, 8, platform::kStyleNone},
          {209, ControlKind::Edit, u"", 106, 34, 56, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {246, ControlKind::Static, u"フォントサイズ (9-26) ;", 16, 50, 86, 8, platform::kStyleNone},
          {210, ControlKind::Edit, u"", 106, 48, 56, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {1, ControlKind::DefPushButton, u"更新(&U)", 12, 75, 48, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 66, 75, 48, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 120, 75, 48, 14, kTabStop},
      }};
  return t;
}
