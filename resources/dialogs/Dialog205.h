// resources/dialogs/Dialog205.h - the command window's template.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 205: a small pop-up with a thin border and no caption, holding one
/// edit (211) that lowers every letter typed, keeps its selection shown and
/// does not scroll sideways (the window widens instead).
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate205() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      205,
      u"",
      u"Yu Gothic UI",
      9,
      33,
      9,
      platform::kDlgPopup | platform::kDlgBorder,
      {
          {211, ControlKind::Edit, u"", 1, 0, 27, 12,
           platform::kLowerCase | platform::kTabStop | platform::kGroup},
      }};
  return t;
}
