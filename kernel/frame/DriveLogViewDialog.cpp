/*
 * Copies the prepared texts into their controls when the dialog opens. OK, Cancel and closing the
 * window all end it with 0, so the result does not tell them apart.
 */
#include "kernel/frame/DriveLogViewDialog.h"

#include "foundation/ui/DialogControls.h"

namespace {
// Control ids of the 15 texts in the order of CDriveLogView::Texts.
constexpr int kTextIds[15] = {228, 229, 230, 231, 244, 233, 234, 235,
                              236, 245, 238, 239, 240, 241, 246};
}  // namespace

bool CDriveLogView::OnInitDialog() {
  for (size_t i = 0; i < texts_.size(); ++i) SetDlgItemTextBstr(*this, kTextIds[i], texts_[i]);
  return true;
}

void CDriveLogView::OnOK() { EndDialog(0); }

void CDriveLogView::OnCancel() { EndDialog(0); }

void CDriveLogView::OnHelp() { ShowHelpTopic(helpFile_, topic_); }
