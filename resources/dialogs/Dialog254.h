// resources/dialogs/Dialog254.h - the Tools dialog's page "体裁・番号".
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 254, a borderless page: group "体裁" with the layout presets (308,
/// 309, 310) and the text tools (313, 311, 312, 326, 327, 325, 328); group
/// "番号の処理" with the numbering style (drop-down list 344) and its buttons
/// 343, 345, 305, 306 in one row, the row "符号 ;" (317, 318, 302) and the row
/// "符号以外 ;" (315, 316).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate254() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Shorthand for the group boxes and static labels, which take no tab stop; the buttons and the
  // list pass kTabStop instead.
  constexpr auto kNone = platform::kStyleNone;
  // The caption is empty and the style is kDlgChild alone, since the page sits inside the tab
  // control of dialog 253, which also supplies Cancel and Help. The size 233 x 176 is the same on
  // the five pages, so a change here has to be made on the others too. Control ids are unique only
  // within a page: 302 is the parentheses button here but the sign table on 255. The access keys
  // 0-9, Q, W, E, R, A, S, D, Z and X are each used once, and H belongs to the frame's Help
  // button.
  static const platform::DialogTemplate t{
      254,
      u"",
      u"Yu Gothic UI",
      9,
      233,
      176,
      platform::kDlgChild,
      {
          {-1, ControlKind::GroupBox, u"体裁", 5, 3, 223, 100, kNone},
          {308, ControlKind::PushButton, u"40×50 (&1)", 12, 14, 50, 14, kTabStop},
          {309, ControlKind::PushButton, u"40×29 (&2)", 66, 14, 50, 14, kTabStop},
          {310, ControlKind::PushButton, u"36×29 (&3)", 120, 14, 50, 14, kTabStop},
          {313, ControlKind::PushButton, u"空白文字等の表示設定(&4)", 12, 31, 104, 14, kTabStop},
          {311, ControlKind::PushButton, u"、。】以外に続く改行を削除(&5)", 120, 31, 104, 14, kTabStop},
          {312, ControlKind::PushButton, u"】の後に改行を挿入(&6)", 12, 48, 104, 14, kTabStop},
          {326, ControlKind::PushButton, u"段落ごとの先頭にスペース挿入(&7)", 120, 48, 104, 14, kTabStop},
          {327, ControlKind::PushButton, u"行区切りを改行へ変換(&8)", 12, 65, 104, 14, kTabStop},
          {325, ControlKind::PushButton, u"上付き/下付き一括設定(&9)", 120, 65, 104, 14, kTabStop},
          {328, ControlKind::PushButton, u"使用可能文字のチェック(&0)", 12, 82, 104, 14, kTabStop},
          {-1, ControlKind::GroupBox, u"番号の処理", 5, 107, 223, 66, kNone},
          {344, ControlKind::ComboList, u"", 12, 119, 62, 60, kTabStop | platform::kVScroll},
          {343, ControlKind::PushButton, u"振直し(&Q)", 78, 118, 36, 14, kTabStop},
          {345, ControlKind::PushButton, u"ゼロリセット(&W)", 116, 118, 44, 14, kTabStop},
          {305, ControlKind::PushButton, u"挿入(&E)", 162, 118, 30, 14, kTabStop},
          {306, ControlKind::PushButton, u"削除(&R)", 194, 118, 30, 14, kTabStop},
          {-1, ControlKind::Static, u"符号 ;", 12, 139, 36, 8, kNone},
          {317, ControlKind::PushButton, u"スライド置換え(&A)", 50, 136, 60, 14, kTabStop},
          {318, ControlKind::PushButton, u"マーク(&S)", 112, 136, 40, 14, kTabStop},
          {302, ControlKind::PushButton, u"カッコ付加／削除(&D)", 154, 136, 70, 14, kTabStop},
          {-1, ControlKind::Static, u"符号以外 ;", 12, 156, 36, 8, kNone},
          {315, ControlKind::PushButton, u"スライド置換え(&Z)", 50, 153, 60, 14, kTabStop},
          {316, ControlKind::PushButton, u"マーク(&X)", 112, 153, 40, 14, kTabStop},
      }};
  // The reference stays valid after the call because t is static; it is const, so state such as
  // the chosen numbering style has to live elsewhere.
  return t;
}
