// resources/dialogs/Dialog232.h - the template of the numeric-expansion format selector.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 232 "フォーマットの数値展開入力": the Names of the formats in list 289
/// (unsorted, reports double clicks), 選択 (1, default), キャンセル (2) and
/// Help (9).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate232() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      232,
      u"フォーマットの数値展開入力",
      u"Yu Gothic UI",
      9,
      231,
      121,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::Static, u"数値展開入力用フォーマットを一覧から選択します ;", 10, 8, 176, 8,
           platform::kStyleNone},
          {289, ControlKind::ListBox, u"", 7, 18, 217, 76,
           platform::kNotify | platform::kVScroll | platform::kBorder | kTabStop},
          {1, ControlKind::DefPushButton, u"選択(&S)", 51, 100, 34, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 92, 100, 39, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 142, 100, 38, 14, kTabStop},
      }};
  return t;
}
