// resources/dialogs/Dialog217.h - the template of the numeral-table options.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 217 "符号表オプションの編集": the split (238 with 239, 240, 241 and
/// the user's headings in edit 208), element-name recognition (259, 260),
/// the table's form (257, 258, 261), the highlighter checks (245, 244), the
/// check at the end of the table (249); 更新して閉じる (1, default),
/// 符号表をすぐに作成 (3), キャンセル (2) and ヘルプ (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate217() {
  using platform::ControlKind;
  using platform::kTabStop;
  // The group boxes come last and lack kTabStop, so Tab starts at check box 238 and runs through
  // the settings to the buttons. They only draw frames: moving one does not move the controls
  // inside it, whose positions are counted from the dialog's corner. The indents 14, 26 and 38
  // show that 239 to 241 belong to 238, and edit 208 to 241. The button row has no slack: starting
  // at 7 with gaps of 4, the widths 64, 78, 44 and 49 end at 254, which is also the right edge of
  // the frames, so widening one means shifting its neighbours.
  static const platform::DialogTemplate t{
      217,
      u"符号表オプションの編集",
      u"Yu Gothic UI",
      9,
      261,
      232,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {238, ControlKind::AutoCheckBox, u"次の見出しを検出したら、その見出しで符号表を分割して出力する", 14, 19,
           232, 10, kTabStop},
          {239, ControlKind::AutoCheckBox, u"【書類名】", 26, 33, 60, 10, kTabStop},
          {240, ControlKind::AutoCheckBox, u"【発明の実施の形態】・【発明を実施するための最良の形態】", 26, 46, 212,
           10, kTabStop},
          {241, ControlKind::AutoCheckBox, u"その他（複数ある場合は半角の縦棒 | で区切って指定します）；", 26, 59,
           212, 10, kTabStop},
          {208, ControlKind::Edit, u"", 38, 72, 208, 12, platform::kBorder | platform::kAutoHScroll | kTabStop},
          {259, ControlKind::AutoCheckBox, u"符号直前の （ ） を飛ばす", 14, 111, 104, 10, kTabStop},
          {260, ControlKind::AutoCheckBox, u"「符号」等の言葉を要素名として認識", 124, 111, 126, 10, kTabStop},
          {257, ControlKind::AutoCheckBox, u"<要素名＋符号>以外の部分を表示（グレー）", 14, 147, 140, 10, kTabStop},
          {258, ControlKind::AutoCheckBox, u"右寄せ", 160, 147, 34, 10, kTabStop},
          {261, ControlKind::AutoCheckBox, u"符号だけの行", 198, 147, 52, 10, kTabStop},
          {245, ControlKind::AutoCheckBox, u"要素名の揺れ", 14, 183, 56, 10, kTabStop},
          {244, ControlKind::AutoCheckBox, u"先頭に付加される指示語", 74, 183, 88, 10, kTabStop},
          {249, ControlKind::AutoCheckBox, u"符号の揺れ", 180, 183, 60, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 7, 210, 64, 14, kTabStop},
          {3, ControlKind::PushButton, u"符号表をすぐに作成(&E)", 75, 210, 78, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 157, 210, 44, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 205, 210, 49, 14, kTabStop},
          {242, ControlKind::GroupBox, u"区切り ;", 7, 7, 247, 85, platform::kStyleNone},
          {248, ControlKind::GroupBox, u"要素名の認識", 7, 98, 247, 30, platform::kStyleNone},
          {247, ControlKind::GroupBox, u"符号表の体裁", 7, 134, 247, 30, platform::kStyleNone},
          {243, ControlKind::GroupBox, u"蛍光ペンによる指摘", 7, 170, 164, 30, platform::kStyleNone},
          {246, ControlKind::GroupBox, u"符号表の末尾で指摘", 173, 170, 81, 30, platform::kStyleNone},
      }};
  // This hands out the one shared object, not a copy. It holds layout and fixed texts only; check
  // marks and the headings in edit 208 belong to the open window and have to be filled in each
  // time it is created.
  return t;
}
