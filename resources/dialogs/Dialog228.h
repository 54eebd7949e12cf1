// resources/dialogs/Dialog228.h - the template of the basic options.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 228 "基本オプション": the message mode (radio buttons 285 to 287,
/// which report double-clicks), the access keys (208) and group-line
/// positions (209) of the pop-up menus, the command window's font size (401
/// with its up-down 402); OK (1), Cancel (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate228() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Radio 285 opens the group with kGroup, and 286 and 287 must follow it directly, without that
  // style, to count as alternatives to it. The range 9-30 is only label text: nothing in the
  // template holds edit 401 to it, so a changed limit means changing this label too. Up-down 402
  // starts where the edit ends (102 + 28 = 130) and is one unit taller at the top and bottom. The
  // frames are stacked with gaps of 5: the first ends at 7 + 52 = 59 and the next starts at 64, so
  // a taller frame pushes down what is below it.
  static const platform::DialogTemplate t{
      228,
      u"基本オプション",
      u"Yu Gothic UI",
      9,
      200,
      172,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"ステータスバー／タイトルバーへの表示", 7, 7, 186, 52,
           platform::kStyleNone},
          {285, ControlKind::RadioButton, u"すべてのメッセージを表示する", 16, 20, 168, 10,
           platform::kGroup | kTabStop},
          {286, ControlKind::RadioButton, u"（！）マークのメッセージだけを表示", 16, 32, 168, 10, kTabStop},
          {287, ControlKind::RadioButton, u"すべてのメッセージを表示しない", 16, 44, 168, 10, kTabStop},
          {-1, ControlKind::GroupBox, u"候補選択", 7, 64, 186, 46, platform::kStyleNone},
          {-1, ControlKind::Static, u"アクセスキー ;", 16, 79, 62, 8, platform::kStyleNone},
          {208, ControlKind::Edit, u"", 82, 77, 100, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {-1, ControlKind::Static, u"区切り線の位置 ;", 16, 94, 62, 8, platform::kStyleNone},
          {209, ControlKind::Edit, u"", 82, 92, 100, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {-1, ControlKind::GroupBox, u"コマンドドライブウインドウ", 7, 115, 186, 30, platform::kStyleNone},
          {-1, ControlKind::Static, u"フォントサイズ (9-30) ;", 16, 128, 82, 8, platform::kStyleNone},
          {401, ControlKind::Edit, u"", 102, 126, 28, 12, platform::kBorder | platform::kNumber | kTabStop},
          {402, ControlKind::UpDown, u"", 130, 125, 10, 14, platform::kStyleNone},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 18, 152, 70, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 94, 152, 44, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 144, 152, 44, 14, kTabStop},
      }};
  // The reference stays valid for the rest of the run, and repeated openings of the dialog read
  // the same table.
  return t;
}
