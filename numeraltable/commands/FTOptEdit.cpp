// numeraltable/commands/FTOptEdit.cpp - dialog 217: filling, enabling and checking.
#include "numeraltable/commands/FTOptEdit.h"

#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog217.h"

namespace {

// Each flag of the options with its check box, in the order of the dialog.
template <typename Options, typename Visit>
void ForEachCheckBox(Options& o, Visit visit) {
  // One list serves both directions: OnInitDialog reads the flags through it and TakeControls
  // writes them back through references. A new flag needs its line only here; the text
  // KugiriOtherText is no flag and is handled separately by both.
  visit(CFTOptEdit::kKugiri, o.Kugiri);
  visit(CFTOptEdit::kKugiriShoruimei, o.KugiriShoruimei);
  visit(CFTOptEdit::kKugiriJissikeitai, o.KugiriJissikeitai);
  visit(CFTOptEdit::kKugiriOther, o.KugiriOther);
  visit(CFTOptEdit::kKakkoDel, o.KakkoDel);
  visit(CFTOptEdit::kDetectWordFugou, o.DetectWordFugou);
  visit(CFTOptEdit::kGrayOut, o.GrayOut);
  visit(CFTOptEdit::kRightAlign, o.RightAlign);
  visit(CFTOptEdit::kBlankFugouOut, o.BlankFugouOut);
  visit(CFTOptEdit::kDisUniteCheck, o.DisUniteCheck);
  visit(CFTOptEdit::kShijigoCheck, o.ShijigoCheck);
  visit(CFTOptEdit::kDisUniteCheckFugou, o.DisUniteCheckFugou);
}

}  // namespace

// The library's message is appended unchanged after an empty line.
std::u16string KugiriOtherTextErrorMessage(std::u16string_view error) {
  return u"[区切り]-[その他]の欄で、以下の正規表現エラーが発生しました。確認して下さい；\r\r" + std::u16string(error);
}

const platform::DialogTemplate& CFTOptEdit::GetDialogTemplate() { return DialogTemplate217(); }

// The boxes must be set before EnableSplitControls, which reads their state from the dialog and
// not from the options.
bool CFTOptEdit::OnInitDialog() {
  LimitTextDlgItem(*this, kKugiriOtherText, kOtherTextLimit);
  SetDlgItemTextBstr(*this, kKugiriOtherText, options_.KugiriOtherText);
  ForEachCheckBox(options_, [this](int id, bool on) { SetDlgButtonCheck(*this, id, on); });
  EnableSplitControls();
  EnableDlgItem(*this, kShijigoCheck, options_.GrayOut);
  return true;
}

// The text field needs both boxes: with kKugiri off it is disabled even while kKugiriOther is
// still checked. Disabling does not clear a check, so the earlier choice returns when kKugiri is
// switched on again.
void CFTOptEdit::EnableSplitControls() {
  const bool split = IsDlgItemChecked(*this, kKugiri);
  for (int id : {kKugiriShoruimei, kKugiriJissikeitai, kKugiriOther}) EnableDlgItem(*this, id, split);
  EnableDlgItem(*this, kKugiriOtherText, split && IsDlgItemChecked(*this, kKugiriOther));
}

// Handles the clicks that change other controls or make the table; other commands go on to the
// base class.
void CFTOptEdit::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED) {
    switch (id) {
      case kKugiri:
      case kKugiriOther:
        EnableSplitControls();
        return;
      case kGrayOut:
        EnableDlgItem(*this, kShijigoCheck, IsDlgItemChecked(*this, kGrayOut));
        return;
      case kMakeTableButton:
        // When the check of the pattern fails, the dialog stays open and Result is not changed.
        if (TakeControls()) {
          Result = 3;
          EndDialog(kMakeTableButton);
        }
        return;
      default:
        break;
    }
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

// Differs from the make-table button only in the result and the code the dialog ends with.
void CFTOptEdit::OnOK() {
  if (!TakeControls()) return;
  Result = 1;
  EndDialog(IDOK);
}

// Does not call TakeControls, so edits in the controls never reach the options.
void CFTOptEdit::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CFTOptEdit::OnHelp() { ShowHelpTopic(helpFile_, topic_); }

// Checks first and copies afterwards, so a refused pattern leaves all the options as they were.
bool CFTOptEdit::TakeControls() {
  const bool split = IsDlgItemChecked(*this, kKugiri);
  const bool other = IsDlgItemChecked(*this, kKugiriOther);
  const std::u16string text = GetDlgItemTextBstr(*this, kKugiriOtherText);
  // The pattern is checked only when it would be used, which takes both boxes. An unbalanced "("
  // is thus accepted with either box off and refused once both are on.
  if (split && other) {
    const std::u16string error = CRegex::CheckRegexSyntax(text);
    if (!error.empty()) {
      std::optional<CCustomMessageBox> storage;
      MakeDialogMessageBox(helpFile_, storage)
          .DoModal(KugiriOtherTextErrorMessage(error), kKugiriOtherTextErrorCaption, MB_OK | MB_ICONWARNING,
                   topic_);
      // Takes the user back to the field that has to be corrected.
      SetFocusDlgItem(*this, kKugiriOtherText);
      return false;
    }
  }
  // Stored even when the field is disabled, so the text is kept for later use.
  options_.KugiriOtherText = text;
  ForEachCheckBox(options_, [this](int id, bool& on) { on = IsDlgItemChecked(*this, id); });
  return true;
}
