// resources/dialogs/Dialog227.h - the template of the format-list managers.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 227 "フォーマット管理" (each manager sets its own caption): the list
/// of formats (278, unsorted, reports selection changes and double clicks) in
/// group box 283; under it 編集/追加 (279, default), 削除 (280), 複製 (287),
/// ↑ (281) and ↓ (282); at the bottom 変更を確定して閉じる (284),
/// 変更をキャンセル (2) and Help (204).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate227() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      227,
      u"フォーマット管理",
      u"Yu Gothic UI",
      9,
      253,
      153,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {283, ControlKind::GroupBox, u"フォーマットの一覧 ;", 7, 7, 239, 118, platform::kStyleNone},
          {278, ControlKind::ListBox, u"", 12, 19, 228, 80,
           platform::kNotify | platform::kVScroll | platform::kBorder | kTabStop},
          {279, ControlKind::DefPushButton, u"編集(&E)", 48, 105, 33, 14, kTabStop},
          {280, ControlKind::PushButton, u"削除(&D)", 88, 105, 32, 14, kTabStop},
          {287, ControlKind::PushButton, u"複製(&C)", 127, 105, 32, 14, kTabStop},
          {281, ControlKind::PushButton, u"↑", 171, 105, 15, 14, kTabStop},
          {282, ControlKind::PushButton, u"↓", 192, 105, 15, 14, kTabStop},
          {284, ControlKind::PushButton, u"変更を確定して閉じる(&S)", 33, 132, 80, 14, kTabStop},
          {2, ControlKind::PushButton, u"変更をキャンセル", 122, 132, 59, 14, kTabStop},
          {204, ControlKind::PushButton, u"ヘルプ(&H)", 188, 132, 34, 14, kTabStop},
      }};
  return t;
}
