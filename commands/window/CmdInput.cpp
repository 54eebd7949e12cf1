/*
 * Shows a small one-line box and hands back what was typed. Opening sizes the box from its font,
 * each change of the text may widen it, and the closing handlers either store the text or clear
 * it, so an empty text also stands for a cancelled box.
 */
#include "commands/window/CmdInput.h"

#include "foundation/ui/DialogControls.h"

bool CCmdInput::OnInitDialog() {
  SetTopmost(*this);
  MoveTo(static_cast<long>(x_), static_cast<long>(y_));
  SetDlgItemUiFont(*this, kEditId, fontSize_);
  // One line of the font tall, the template's proportions kept.
  const long h = GetDlgItemFontHeight(*this, kEditId);
  const long oldWidth = GetWindowWidth(*this);
  const long oldHeight = GetWindowHeight(*this);
  // A 120 by 20 window with a 15-pixel font becomes 120 * 15 / 20 = 90 wide and 15 tall.
  // Multiplying first keeps the integer division from dropping the ratio.
  if (h > 0 && oldHeight > 0) rect = RECT{rect.left, rect.top, rect.left + oldWidth * h / oldHeight, rect.top + h};
  MoveDlgItemToRect(*this, kEditId, GetClientRectOf(*this));
  DisableImeDlgItem(*this, kEditId);
  LimitTextDlgItem(*this, kEditId, kTextLimit);
  return true;
}

void CCmdInput::FitToText() {
  const platform::Control* edit = GetDlgItem(kEditId);
  if (edit == nullptr || edit->text.empty() || edit->font.height <= 0) return;
  const long w = platform::TextWidth(edit->text, edit->font.height);
  // A box 20 high with text 60 wide in a 15-high font needs 20 * 60 / 15 + 40 = 120.
  const long needed = GetWindowHeight(*this) * w / edit->font.height + 40;
  if (GetWindowWidth(*this) >= needed) return;
  rect.right = rect.left + needed;
  MoveDlgItemToRect(*this, kEditId, GetClientRectOf(*this));
}

void CCmdInput::OnCommand(int id, int notifyCode) {
  if (id == kEditId && notifyCode == EN_CHANGE) {
    FitToText();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CCmdInput::OnOK() {
  typed_ = GetDlgItemTextBstr(*this, kEditId);
  EndDialog(IDOK);
}

void CCmdInput::OnCancel() {
  typed_.clear();
  EndDialog(IDCANCEL);
}

// F1 shows the command window's topic and ends the command drive as cancelled.
void CCmdInput::OnHelp() {
  ShowHelpTopic(helpFile_, helpTopic_);
  typed_.clear();
  EndDialog(IDCANCEL);
}
