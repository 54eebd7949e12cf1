#include "kernel/frame/DriveLogViewDialog.h"

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"

namespace {
// Control ids of the 15 texts in the order of CDriveLogView::Texts.
constexpr int kTextIds[15] = {228, 229, 230, 231, 244, 233, 234, 235,
                              236, 245, 238, 239, 240, 241, 246};
constexpr int kHelpButton = 9;
}  // namespace

bool CDriveLogView::OnInitDialog() {
  for (size_t i = 0; i < texts_.size(); ++i) SetDlgItemTextBstr(*this, kTextIds[i], texts_[i]);
  return true;
}

void CDriveLogView::OnCommand(int id, int) {
  if (id == IDOK || id == IDCANCEL) EndDialog(0);
  else if (id == kHelpButton) OnHelp();
}

void CDriveLogView::OnHelp() {
  HtmlHelpW(nullptr, helpFile_, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(topic_));
}
