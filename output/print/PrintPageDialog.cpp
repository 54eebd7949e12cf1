// output/print/PrintPageDialog.cpp - dialog 241: confirming the pages of a page-limited print.
#include "output/print/PrintPageDialog.h"

#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog241.h"

const platform::DialogTemplate& CPrintPage::GetDialogTemplate() { return DialogTemplate241(); }

bool CPrintPage::OnInitDialog() {
  SetDlgItemTextBstr(*this, kHeading, heading_);
  SetDlgItemTextBstr(*this, kPageText, pageText_);
  SetDlgButtonCheck(*this, kClipboardCheck, clipboardFlag_);
  return true;
}

void CPrintPage::OnOK() {
  // The check box is read before EndDialog, while the dialog and its controls still exist.
  clipboardFlag_ = IsDlgItemChecked(*this, kClipboardCheck);
  result_ = 1;
  EndDialog(IDOK);
}

void CPrintPage::OnCancel() {
  // clipboardFlag_ is deliberately not read from the control here, so ClipboardFlag() still gives
  // the value passed to SetTexts.
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CPrintPage::OnHelp() { ShowHelpTopic(helpFile_, topic_); }
