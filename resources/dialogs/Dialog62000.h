// resources/dialogs/Dialog62000.h - the progress window's dialog template.
#pragma once

#include "platform/ui/DialogTemplate.h"

/// Dialog 62000: a progress bar and one read-only text line; a pop-up with a
/// modal frame and no caption.
[[nodiscard]] inline const platform::DialogTemplate& DialogTemplate62000() {
  using platform::ControlKind;
  static const platform::DialogTemplate t{
      62000,
      u"",
      u"Yu Gothic UI",
      9,
      270,
      70,
      platform::kDlgPopup | platform::kDlgModalFrame,
      {
          {62001, ControlKind::ProgressBar, u"", 17, 14, 236, 10, platform::kStyleNone},
          {62002, ControlKind::Edit, u"", 19, 32, 232, 30,
           platform::kMultiLine | platform::kReadOnly},
      }};
  return t;
}
