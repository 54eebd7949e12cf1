// resources/dialogs/Dialog212.h - the template of the wording-format editor.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 212 "varnoke 従属請求項フォーマットの編集" (the figure kind sets its
/// own caption): the parameters A..H in edits 208..215, the A frequency in
/// the radios 287..289, "Gは最後だけ" (286), four previews (228, 229, 230,
/// 240), the legend check (257), プレビューに反映 (3, default), 更新して閉じる
/// (1), 初期値に戻す (10), キャンセル (2) and Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate212() {
  using platform::ControlKind;
  using platform::kTabStop;
  // Style bits that the edits for A to H have in common. kGroup is left out on purpose: only B's
  // edit (209) adds it, because under the Windows dialog rule a group runs from one control with
  // that style to the next. Edit 209 therefore ends the group that radio 287 opens, and 287, 288
  // and 289 stay a set of three. Without it, the edits after the radios would fall into the same
  // group.
  constexpr std::uint32_t kEdit = platform::kAutoHScroll | platform::kBorder | kTabStop;
  // The order of the entries matters as well as their ids: Tab follows it, and the three radios
  // must stay together between A's edit and B's label. Button 3 is the default, so Enter refreshes
  // the previews instead of closing the window. Labels sit 2 units below the top of their edit, as
  // with A at 22 against 20. The usual row step is 17 (B at 49, C at 66), but H drops to 162 to
  // leave room for check box 286 under G. Preview 240 is 32 high where the others are 20.
  static const platform::DialogTemplate t{
      212,
      u"varnoke 従属請求項フォーマットの編集",
      u"Yu Gothic UI",
      9,
      367,
      185,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame | platform::kDlgCenter,
      {
          {231, ControlKind::GroupBox, u"パラメータ ;", 6, 7, 99, 171, platform::kStyleNone},
          {232, ControlKind::Static, u"A ;", 12, 22, 9, 8, platform::kStyleNone},
          {208, ControlKind::Edit, u"", 22, 20, 74, 12, kEdit},
          {287, ControlKind::RadioButton, u"頻度高", 20, 35, 33, 10, platform::kGroup | kTabStop},
          {288, ControlKind::RadioButton, u"中", 56, 35, 18, 10, kTabStop},
          {289, ControlKind::RadioButton, u"低", 78, 35, 18, 10, kTabStop},
          {233, ControlKind::Static, u"B ;", 12, 51, 9, 8, platform::kStyleNone},
          {209, ControlKind::Edit, u"", 22, 49, 74, 12, kEdit | platform::kGroup},
          {234, ControlKind::Static, u"C ;", 12, 68, 9, 8, platform::kStyleNone},
          {210, ControlKind::Edit, u"", 22, 66, 74, 12, kEdit},
          {235, ControlKind::Static, u"D ;", 12, 85, 9, 8, platform::kStyleNone},
          {211, ControlKind::Edit, u"", 22, 83, 74, 12, kEdit},
          {236, ControlKind::Static, u"E ;", 12, 102, 9, 8, platform::kStyleNone},
          {212, ControlKind::Edit, u"", 22, 100, 74, 12, kEdit},
          {237, ControlKind::Static, u"F ;", 12, 119, 9, 8, platform::kStyleNone},
          {213, ControlKind::Edit, u"", 22, 117, 74, 12, kEdit},
          {238, ControlKind::Static, u"G ;", 12, 136, 9, 8, platform::kStyleNone},
          {214, ControlKind::Edit, u"", 22, 134, 74, 12, kEdit},
          {286, ControlKind::AutoCheckBox, u"Gは最後だけ", 44, 149, 54, 10, kTabStop},
          {239, ControlKind::Static, u"H ;", 12, 164, 9, 8, platform::kStyleNone},
          {215, ControlKind::Edit, u"", 22, 162, 74, 12, kEdit},
          {-1, ControlKind::GroupBox, u"プレビュー ;", 111, 7, 249, 131, platform::kStyleNone},
          {228, ControlKind::Static, u"pv1", 117, 23, 236, 20, platform::kStyleNone},
          {229, ControlKind::Static, u"pv2", 117, 48, 236, 20, platform::kStyleNone},
          {230, ControlKind::Static, u"pv3", 117, 73, 236, 20, platform::kStyleNone},
          {240, ControlKind::Static, u"pv4", 117, 98, 236, 32, platform::kStyleNone},
          {257, ControlKind::AutoCheckBox, u"パラメータの対応《A: ... 》をプレビューに表示", 136, 145, 142, 10, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 326, 143, 34, 14, kTabStop},
          {3, ControlKind::DefPushButton, u"プレビューに反映(&P)", 113, 164, 71, 14, kTabStop},
          {1, ControlKind::PushButton, u"更新して閉じる(&U)", 189, 164, 62, 14, kTabStop},
          {10, ControlKind::PushButton, u"初期値に戻す(&D)", 256, 164, 60, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 320, 164, 38, 14, kTabStop},
      }};
  // The table is built on the first call and lasts until the program ends, so a caller may keep
  // the reference. It is const and shared, so a different caption has to be set on the opened
  // window, not here.
  return t;
}
