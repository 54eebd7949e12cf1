// resources/dialogs/Dialog269.h - the template of the excluded regions' settings.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 269 "検索領域からの除外設定": in a group box the check boxes 381
/// (the request part), 384 (everything before the claims) and 382 (the fields
/// named in the multi-line edit 383 under it), then 更新して閉じる (1,
/// default), キャンセル (2) and Help (9). Caption and window menu, centred.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate269() {
  using platform::ControlKind;
  using platform::kTabStop;
  static const platform::DialogTemplate t{
      269,
      u"検索領域からの除外設定",
      u"Yu Gothic UI",
      9,
      275,
      145,
      platform::kDlgCaption | platform::kDlgSysMenu | platform::kDlgModalFrame |
          platform::kDlgCenter,
      {
          {-1, ControlKind::GroupBox, u"varnokeが各種処理で行う検索から除外したい範囲を設定します ;", 8, 8,
           259, 109, platform::kStyleNone},
          {381, ControlKind::AutoCheckBox,
           u"【書類名】特許願（実用新案登録願）から次の【書類名】までを除外", 19, 24, 217, 10, kTabStop},
          {384, ControlKind::AutoCheckBox,
           u"【書類名】特許請求の範囲（実用新案登録請求の範囲）より文書先頭側を除外", 19, 40, 242, 10,
           kTabStop},
          {382, ControlKind::AutoCheckBox, u"次の欄の内容を除外 ;", 19, 56, 78, 10, kTabStop},
          {383, ControlKind::Edit, u"", 30, 68, 220, 33,
           platform::kMultiLine | platform::kAutoVScroll | platform::kBorder | kTabStop},
          {1, ControlKind::DefPushButton, u"更新して閉じる(&U)", 63, 123, 62, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 127, 123, 39, 14, kTabStop},
          {9, ControlKind::PushButton, u"ヘルプ(&H)", 175, 123, 38, 14, kTabStop},
      }};
  return t;
}
