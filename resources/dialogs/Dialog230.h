// resources/dialogs/Dialog230.h - the template of the choice of settings groups to save.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 230 "設定事項のファイル保存": one check box per settings group
/// (257 to 264 for groups 1 to 8, 385 for group 9, 384 for group 10), 全反転
/// (302), Help (9), OK (1, which goes on to the file name) and Cancel (2).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate230() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      230,
      u"設定事項のファイル保存",
      u"Yu Gothic UI",
      9,
      222,
      150,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"以下の設定をファイルに保存します ;", 7, 7, 208, 96,
           platform::kStyleNone},
          {257, ControlKind::AutoCheckBox, u"基本オプション", 16, 21, 92, 10, kTabStop},
          {258, ControlKind::AutoCheckBox, u"通常ドライブオプション", 16, 36, 92, 10, kTabStop},
          {259, ControlKind::AutoCheckBox, u"符号表オプション", 16, 51, 92, 10, kTabStop},
          {260, ControlKind::AutoCheckBox, u"自動引用入力フォーマット", 16, 66, 92, 10, kTabStop},
          {261, ControlKind::AutoCheckBox, u"EDEパラメータ", 16, 81, 92, 10, kTabStop},
          {262, ControlKind::AutoCheckBox, u"数値展開入力用フォーマット", 114, 21, 98, 10, kTabStop},
          {263, ControlKind::AutoCheckBox, u"請求項従属表現フォーマット", 114, 36, 98, 10, kTabStop},
          {264, ControlKind::AutoCheckBox, u"図面参照表現フォーマット", 114, 51, 98, 10, kTabStop},
          {385, ControlKind::AutoCheckBox, u"情報ウインドウ設定", 114, 66, 98, 10, kTabStop},
          {384, ControlKind::AutoCheckBox, u"検索除外領域", 114, 81, 98, 10, kTabStop},
          {302, ControlKind::PushButton, u"全反転", 7, 109, 48, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 167, 109, 48, 14, kTabStop},
          {1, ControlKind::DefPushButton, u"保存先ファイルの指定(&S)", 60, 129, 100, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 167, 129, 48, 14, kTabStop},
      }};
  return t;
}
