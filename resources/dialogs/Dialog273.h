// resources/dialogs/Dialog273.h - the internal log's output setting.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 273: a group box with the drop-down list of the three output
/// choices, then OK, Cancel and Help.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate273() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      273,
      u"内部ログ出力設定",
      u"Yu Gothic UI",
      8,
      161,
      62,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"内部ログ出力に関して、選択します ;", 7, 4, 147, 32},
          {386, ControlKind::ComboList, u"", 15, 16, 131, 60, platform::kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 7, 41, 45, 14, platform::kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 58, 41, 45, 14, platform::kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 109, 41, 45, 14, platform::kTabStop},
      }};
  return t;
}
