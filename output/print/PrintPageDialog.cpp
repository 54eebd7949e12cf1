// output/print/PrintPageDialog.cpp - dialog 241: confirming the pages of a page-limited print.
#include "output/print/PrintPageDialog.h"

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog241.h"

const platform::DialogTemplate& CPrintPage::GetDialogTemplate() { return DialogTemplate241(); }

bool CPrintPage::OnInitDialog() {
  SetDlgItemTextBstr(*this, kHeading, heading_);
  SetDlgItemTextBstr(*this, kPageText, pageText_);
  SetDlgButtonCheck(*this, kClipboardCheck, clipboardFlag_);
  return true;
}

void CPrintPage::OnCommand(int id, int notifyCode) {
  if (id == IDOK) {
    clipboardFlag_ = IsDlgItemChecked(*this, kClipboardCheck);
    result_ = 1;
    EndDialog(IDOK);
    return;
  }
  if (id == IDCANCEL) {
    result_ = 0;
    EndDialog(IDCANCEL);
    return;
  }
  if (id == kHelpButton && notifyCode == BN_CLICKED) {
    OnHelp();
    return;
  }
  DialogWindow::OnCommand(id, notifyCode);
}

void CPrintPage::OnHelp() {
  HtmlHelpW(nullptr, helpFile_, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(topic_));
}
