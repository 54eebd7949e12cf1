/*
 * Fills the dialog's controls from the members when it opens and copies the check box back when it
 * closes, for the caller to read after DoModal.
 */
#include "foundation/log/InternalLogView.h"

#include "foundation/ui/DialogControls.h"

namespace {
constexpr int kText = 387;
constexpr int kNoMore = 388;
}  // namespace

bool CInternalLogView::OnInitDialog() {
  SetDlgItemTextBstr(*this, kText, text_);
  SetDlgButtonCheck(*this, kNoMore, suppress_);
  return true;
}

void CInternalLogView::StoreAndEnd() {
  // Read before EndDialog, while the check box can still be asked.
  suppress_ = IsDlgItemChecked(*this, kNoMore);
  EndDialog(IDOK);
}

void CInternalLogView::OnOK() { StoreAndEnd(); }
void CInternalLogView::OnClose() { StoreAndEnd(); }

bool CInternalLogView::OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) {
  if (ctrlId == kText && mods.ctrl && (vk == 'A' || vk == 'a')) {
    SelectAllDlgItem(*this, kText);
    return true;
  }
  return false;
}
