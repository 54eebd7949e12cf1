// options/general/InfoWindowOptEdit.cpp - dialog 218: filling and checking the three fields.
#include "options/general/InfoWindowOptEdit.h"

#include <optional>

#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "options/general/InfoWindowOptions.h"
#include "resources/dialogs/Dialog218.h"

// Shows three texts in dialog 218 and hands them back as typed, with Width, Height and FontSize
// serving as both input and result. OnOK passes each control through TakeField, which checks the
// text against the limits in its InfoWindowField and either stores it or explains the refusal.
const platform::DialogTemplate& CInfoWindowOptEdit::GetDialogTemplate() { return DialogTemplate218(); }

void CInfoWindowOptEdit::SetValues(std::u16string_view width, std::u16string_view height,
                                   std::u16string_view fontSize, std::u16string_view helpFile,
                                   std::int64_t helpTopic) {
  Width = width;
  Height = height;
  FontSize = fontSize;
  HelpFile = helpFile;
  HelpTopic = helpTopic;
}

bool CInfoWindowOptEdit::OnInitDialog() {
  SetDlgItemTextBstr(*this, kWidth, Width);
  SetDlgItemTextBstr(*this, kHeight, Height);
  SetDlgItemTextBstr(*this, kFontSize, FontSize);
  LimitTextDlgItem(*this, kWidth, 8);
  LimitTextDlgItem(*this, kHeight, 8);
  LimitTextDlgItem(*this, kFontSize, 5);
  SelectAllDlgItem(*this, kWidth);
  SetFocusDlgItem(*this, kWidth);
  // False tells the dialog manager that the focus has been set here; true would let it choose the
  // control itself.
  return false;
}

void CInfoWindowOptEdit::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CInfoWindowOptEdit::OnHelp() { ShowHelpTopic(HelpFile, HelpTopic); }

bool CInfoWindowOptEdit::TakeField(int id, const InfoWindowField& field, std::u16string& out) {
  const std::u16string text = GetDlgItemTextBstr(*this, id);
  const InfoWindowCheck check = CheckInfoWindowValue(field, text);
  if (check == InfoWindowCheck::Ok) {
    out = text;
    return true;
  }
  std::optional<CCustomMessageBox> box;
  MakeDialogMessageBox(HelpFile, box)
      .DoModal(check == InfoWindowCheck::NotPositive ? field.NotPositiveMessage : field.RangeMessage,
               u"情報ウインドウの設定", MB_ICONWARNING, HelpTopic);
  SetFocusDlgItem(*this, id);
  SelectAllDlgItem(*this, id);
  return false;
}

void CInfoWindowOptEdit::OnOK() {
  // Each failure ends the OK at once, so one message appears per attempt. When the height fails,
  // Width already holds the new text while Result is not set to 1.
  if (!TakeField(kWidth, InfoWindowWidthField(), Width)) return;
  if (!TakeField(kHeight, InfoWindowHeightField(), Height)) return;
  if (!TakeField(kFontSize, InfoWindowFontSizeField(), FontSize)) return;
  Result = 1;
  EndDialog(IDOK);
}
