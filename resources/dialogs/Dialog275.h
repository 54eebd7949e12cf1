// resources/dialogs/Dialog275.h - the template of replace with revisions.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 275 "変更履歴対応置換": the search field 394 and the replacement
/// field 395 (single-line rich edits that scroll sideways), the button 398
/// that resets the replacement to the search text, the check boxes 379 (case),
/// 378 (width) and 333 (confirm each), and 置換を実行 (1, default), キャンセル
/// (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate275() {
  using platform::ControlKind;
  using platform::kTabStop;
  constexpr std::uint32_t kField = platform::kBorder | platform::kAutoHScroll | kTabStop;
  static const platform::DialogTemplate t{
      275,
      u"変更履歴対応置換",
      u"Yu Gothic UI",
      9,
      244,
      140,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"検索文字列と置換文字列を指定します ;", 7, 7, 230, 64,
           platform::kStyleNone},
          {-1, ControlKind::Static, u"検索文字列;", 14, 21, 40, 8, platform::kStyleNone},
          {394, ControlKind::RichEdit, u"", 56, 19, 172, 13, kField},
          {-1, ControlKind::Static, u"置換文字列;", 14, 38, 40, 8, platform::kStyleNone},
          {395, ControlKind::RichEdit, u"", 56, 36, 172, 13, kField},
          {398, ControlKind::PushButton, u"変更をリセット", 168, 52, 60, 14, kTabStop},
          {379, ControlKind::AutoCheckBox, u"大文字/小文字を区別(&C)", 12, 78, 120, 10, kTabStop},
          {378, ControlKind::AutoCheckBox, u"全角/半角を区別(&Y)", 12, 91, 120, 10, kTabStop},
          {333, ControlKind::AutoCheckBox, u"１つずつ確認しながら置換(&O)", 12, 104, 140, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"置換を実行(&E)", 62, 120, 60, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 126, 120, 44, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 174, 120, 44, 14, kTabStop},
      }};
  return t;
}
