// resources/dialogs/Dialog225.h - the template of the range dialog with a history.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 225 "請求項従属表現の入力" (its users set their own caption): the
/// prompt in group box 312, the range text in combo box 317 (an edit field
/// over the history), the OK button 1 (default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate225() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      225,
      u"請求項従属表現の入力",
      u"Yu Gothic UI",
      9,
      187,
      69,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {312, ControlKind::GroupBox, u"従属先の請求項を指定します(例 : 1-3,5,9 ) ;", 7, 7, 173, 34,
           platform::kStyleNone},
          {317, ControlKind::ComboBox, u"", 15, 19, 154, 75,
           platform::kAutoHScroll | platform::kVScroll | kTabStop},
          {1, ControlKind::DefPushButton, u"従属表現の入力(&G)", 16, 48, 66, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 87, 48, 39, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 136, 48, 34, 14, kTabStop},
      }};
  return t;
}
