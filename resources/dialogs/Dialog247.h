// resources/dialogs/Dialog247.h - the template of the string-search dialog.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 247 "文字列検索 - varnoke": the search text in combo box 321 (an
/// edit field over the unsorted history), the regular-expression box 322,
/// 検索 (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate247() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      247,
      u"文字列検索 - varnoke",
      u"Yu Gothic UI",
      9,
      187,
      77,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"検索文字列を指定します;", 7, 7, 173, 45, platform::kStyleNone},
          {321, ControlKind::ComboBox, u"", 15, 20, 156, 60,
           platform::kAutoHScroll | platform::kVScroll | kTabStop},
          {322, ControlKind::AutoCheckBox, u"正規表現を使用(&R)", 57, 38, 71, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"検索(&F)", 32, 57, 33, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 70, 57, 38, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 116, 57, 38, 14, kTabStop},
      }};
  return t;
}
