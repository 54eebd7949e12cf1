// resources/dialogs/Dialog241.h - the template of the page-limited printing confirmation.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 241 "ページ限定印刷の確認": the heading (313) over the page list
/// (314, twenty numbers a line), the clipboard check box 257, then
/// 印刷ダイアログを表示 (1, default), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate241() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      241,
      u"ページ限定印刷の確認",
      u"Yu Gothic UI",
      9,
      280,
      150,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {313, ControlKind::Static, u"以下のページに・・・されています ;", 7, 7, 266, 10,
           platform::kStyleNone},
          {314, ControlKind::Static, u"Static", 14, 21, 259, 76, platform::kStyleNone},
          {257, ControlKind::AutoCheckBox, u"印刷情報をクリップボードへ送る", 7, 106, 266, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"印刷ダイアログを表示(&P)", 7, 127, 110, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 124, 127, 70, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 201, 127, 72, 14, kTabStop},
      }};
  return t;
}
