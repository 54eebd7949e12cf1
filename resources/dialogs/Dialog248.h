// resources/dialogs/Dialog248.h - the template of the deleted-revision guard's question.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 248 "varnoke": the explanation 325 in a group box, the three
/// choices 326 (balloons), 327 (hidden text) and 324 (nothing) with the notes
/// 328 and 329 under the first two, OK (1, default) and Help (9). No Cancel
/// button. Caption and window menu, centred.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate248() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      248,
      u"varnoke",
      u"Yu Gothic UI",
      9,
      323,
      139,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"", 7, 4, 309, 112, platform::kStyleNone},
          {325, ControlKind::Static, u"", 15, 12, 293, 30, platform::kStyleNone},
          {326, ControlKind::RadioButton, u"削除部分を吹き出し表示にし、表示モードを印刷レイアウトにする", 22,
           46, 280, 10, kTabStop | platform::kGroup},
          {328, ControlKind::Static, u"", 34, 57, 270, 9, platform::kStyleNone},
          {327, ControlKind::RadioButton, u"削除部分の文字を隠し文字に設定する", 22, 70, 280, 10, kTabStop},
          {329, ControlKind::Static, u"", 34, 81, 270, 9, platform::kStyleNone},
          {324, ControlKind::RadioButton, u"何もしない", 22, 96, 280, 10, kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 105, 120, 50, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 168, 120, 50, 14, kTabStop},
      }};
  return t;
}
