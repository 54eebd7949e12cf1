// resources/dialogs/Dialog411.h - the template of the window that takes the focus from the input method.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 411: a popup of 10 x 10 dialog units, centred, without caption,
/// title or controls.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate411() {
  static const platform::DialogTemplate t{
      411, u"", u"Yu Gothic UI", 9, 10, 10, platform::kDlgPopup | platform::kDlgCenter, {}};
  return t;
}
