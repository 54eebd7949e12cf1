// resources/dialogs/Dialog219.h - the template of the normal-drive options.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 219 "通常ドライブのオプション設定": the source cuts (246, 248, 247),
/// search after the caret (249), automatic super/subscript (250), the two
/// output forms (208, 209), the automatic demonstrative (253, 210, 211, 257),
/// the element-name-only mode (335) and the two candidate counts (212 with
/// up-down 319, 213 with up-down 320); OK (1), Cancel (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate219() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Each up-down follows its edit in the list and starts at that edit's right edge: 152 + 12 = 164
  // for 319, and 214 + 12 = 226 for 320. Move or widen the two together. The up-downs have no
  // kTabStop, so Tab goes from count to count. The template gives no limits for the counts, so
  // these must be set on the live controls. List 335 is 43 high and would reach 280, past the
  // buttons at 266, because a drop-down's height includes its opened list; closed, it fits the
  // frame that ends at 258.
  static const platform::DialogTemplate t{
      219,
      u"通常ドライブのオプション設定",
      u"Yu Gothic UI",
      9,
      251,
      287,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {246, ControlKind::AutoCheckBox, u"【書類名】", 17, 20, 43, 10, kTabStop},
          {248, ControlKind::AutoCheckBox, u"【発明の詳細な説明】", 80, 20, 77, 10, kTabStop},
          {247, ControlKind::AutoCheckBox, u"【発明の実施の形態】・【発明を実施するための最良の形態】", 17, 36,
           188, 8, kTabStop},
          {249, ControlKind::AutoCheckBox, u"カーソルより文書末尾側からも検出", 17, 55, 118, 10, kTabStop},
          {250, ControlKind::AutoCheckBox, u"下付き/上付き文字の自動設定", 139, 55, 106, 10, kTabStop},
          {208, ControlKind::Edit, u"", 37, 87, 61, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {209, ControlKind::Edit, u"", 166, 87, 61, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {253, ControlKind::AutoCheckBox,
           u"カーソルより先頭側で抽出された候補を入力するときは、指示語を付加", 19, 131, 219, 10,
           platform::kMultiLine | kTabStop},
          {210, ControlKind::Edit, u"", 34, 153, 190, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {211, ControlKind::Edit, u"", 34, 186, 190, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {257, ControlKind::AutoCheckBox, u"いったん<要素名＋符号>を入力してから、指示語を付加入力", 40, 203,
           184, 10, kTabStop},
          {335, ControlKind::ComboList, u"", 13, 237, 83, 43, platform::kVScroll | kTabStop},
          {212, ControlKind::Edit, u"", 152, 237, 12, 12, platform::kBorder | platform::kNumber | kTabStop},
          {319, ControlKind::UpDown, u"", 164, 235, 8, 16, platform::kStyleNone},
          {213, ControlKind::Edit, u"", 214, 237, 12, 12, platform::kBorder | platform::kNumber | kTabStop},
          {320, ControlKind::UpDown, u"", 226, 235, 8, 16, platform::kStyleNone},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 47, 266, 61, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 114, 266, 39, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 168, 266, 35, 14, kTabStop},
          {245, ControlKind::GroupBox, u"ソース区切り ;", 7, 7, 237, 43, platform::kStyleNone},
          {251, ControlKind::GroupBox, u"入力フォーマット ;", 7, 73, 237, 34, platform::kStyleNone},
          {-1, ControlKind::Static, u"通常 ;", 18, 89, 18, 8, platform::kStyleNone},
          {-1, ControlKind::Static, u"【符号の説明】内 ;", 112, 89, 52, 8, platform::kStyleNone},
          {252, ControlKind::GroupBox, u"指示語の自動付加 ;", 7, 117, 237, 100, platform::kStyleNone},
          {270, ControlKind::Static, u"付加する指示語（複数ある場合は 半角の / で区切ります） ;", 34, 144, 174, 8,
           platform::kStyleNone},
          {271, ControlKind::Static,
           u"以下の言葉の後には、指示語を付加しません ;\n　　　　　　　（複数ある場合は半角の縦棒 | で区切ります）", 34,
           169, 191, 15, platform::kStyleNone},
          {-1, ControlKind::GroupBox, u"指示語ドライブの候補数 ;", 112, 224, 132, 34, platform::kStyleNone},
          {-1, ControlKind::Static, u"「この」等 ;", 118, 239, 31, 8, platform::kStyleNone},
          {-1, ControlKind::Static, u"「前記」等 ;", 180, 239, 32, 8, platform::kStyleNone},
          {-1, ControlKind::GroupBox, u"要素名単独モード ;", 7, 224, 97, 34, platform::kStyleNone},
      }};
  // Several labels and frames in the table share the id -1, so they cannot be told apart by id
  // once the window exists. A text that has to change at run time needs an id of its own, as 270
  // and 271 have. Label 271 holds a line break and is 15 high to show both lines, while the
  // one-line labels take 8; a longer text there needs more height and lower positions for edit 211
  // and check box 257.
  return t;
}
