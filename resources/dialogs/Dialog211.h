// resources/dialogs/Dialog211.h - the activation log's view.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 211: a group box with four row labels on the left and three value
/// columns (today, the last days up to ten, all stored days) under centred
/// headers; OK and Help below it.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate211() {
  using platform::ControlKind;
  using platform::kStyleNone;
  // Value columns: x of today, the ten-day and the all-days column.
  constexpr int kCol1 = 140, kCol2 = 181, kCol3 = 222, kColW = 38;
  static const platform::DialogTemplate t{
      211,
      u"varnoke 発動ログ",
      u"Yu Gothic UI",
      9,
      266,
      163,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"発動ログ情報は以下のとおりです ;", 7, 7, 252, 128},
          {228, ControlKind::Static, u"今日", kCol1, 22, kColW, 10, kStyleNone},
          {233, ControlKind::Static, u"10日累計", kCol2, 22, kColW, 10, kStyleNone},
          {238, ControlKind::Static, u"100日累計", kCol3, 22, kColW, 10, kStyleNone},
          {222, ControlKind::Static, u"varnoke 発動回数 (通常ドライブ);", 14, 38, 124, 18},
          {229, ControlKind::Static, u"", kCol1, 38, kColW, 10},
          {234, ControlKind::Static, u"", kCol2, 38, kColW, 10},
          {239, ControlKind::Static, u"", kCol3, 38, kColW, 10},
          {223, ControlKind::Static, u"通常ドライブで節約できた入力文字数（推定）;", 14, 60, 124, 18},
          {230, ControlKind::Static, u"", kCol1, 60, kColW, 10},
          {235, ControlKind::Static, u"", kCol2, 60, kColW, 10},
          {240, ControlKind::Static, u"", kCol3, 60, kColW, 10},
          {224, ControlKind::Static, u"入力（提示）された<要素名＋符号>の数 ;", 14, 82, 124, 18},
          {231, ControlKind::Static, u"", kCol1, 82, kColW, 10},
          {236, ControlKind::Static, u"", kCol2, 82, kColW, 10},
          {241, ControlKind::Static, u"", kCol3, 82, kColW, 10},
          {227, ControlKind::Static, u"他の機能(コマンドドライブ・符号表等)により", 14, 104, 124, 10},
          {243, ControlKind::Static, u"出力された文字数 ;", 14, 115, 124, 10},
          {244, ControlKind::Static, u"", kCol1, 115, kColW, 10},
          {245, ControlKind::Static, u"", kCol2, 115, kColW, 10},
          {246, ControlKind::Static, u"", kCol3, 115, kColW, 10},
          {1, ControlKind::DefPushButton, u"OK", 150, 142, 50, 14, platform::kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 209, 142, 50, 14, platform::kTabStop},
      }};
  return t;
}
