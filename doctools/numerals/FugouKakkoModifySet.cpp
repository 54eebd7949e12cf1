// doctools/numerals/FugouKakkoModifySet.cpp - dialog 233: the mode, the labels that follow it, the confirmation.
#include "doctools/numerals/FugouKakkoModifySet.h"

#include <optional>

#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog233.h"

const platform::DialogTemplate& CFugouKakkoModifySet::GetDialogTemplate() { return DialogTemplate233(); }

bool CFugouKakkoModifySet::OnInitDialog() {
  // Sets the enabled state and the captions from the radio buttons before the user can act; the
  // ticks set next are independent of them.
  UpdateLabels();
  SetDlgButtonCheck(*this, kConvertedCheck, markConverted_);
  SetDlgButtonCheck(*this, kUnconvertedCheck, markUnconverted_);
  SetWindowTextBstr(*this, selectionOnly_ ? u"符号へのカッコの付加／削除処理《選択範囲のみ》"
                                          : u"符号へのカッコの付加／削除処理");
  return true;
}

void CFugouKakkoModifySet::UpdateLabels() {
  const bool add = IsDlgItemChecked(*this, kAddRadio);
  const bool remove = IsDlgItemChecked(*this, kRemoveRadio);
  const bool chosen = add || remove;
  // OK is among these controls, so the dialog cannot be confirmed through it until a mode is
  // chosen.
  for (int id : {IDOK, kConvertedCheck, kUnconvertedCheck, kMarkGroup}) EnableDlgItem(*this, id, chosen);
  if (!chosen) {
    SetDlgItemTextBstr(*this, kConvertedCheck, u"（処理を選択してください）");
    SetDlgItemTextBstr(*this, kUnconvertedCheck, u"（処理を選択してください）");
  } else if (add) {
    SetDlgItemTextBstr(*this, kConvertedCheck, u"カッコの付加部分（黄）");
    SetDlgItemTextBstr(*this, kUnconvertedCheck, u"付加しなかった部分（グレー）");
  } else {
    SetDlgItemTextBstr(*this, kConvertedCheck, u"カッコの削除部分（黄）");
    SetDlgItemTextBstr(*this, kUnconvertedCheck, u"削除しなかった部分（グレー）");
  }
}

// Reads the members, not the controls, so Accept has to store the current choices first.
std::u16string CFugouKakkoModifySet::ConfirmationText() const {
  std::u16string q =
      u"いったん実行すると、実行前の状態に戻すのは困難な場合があります。以下の条件で本当に実行しますか？\r"
      u"　※文書のバックアップをとっていない場合は、いったんキャンセルして、安全のためにバックアップをとってから実行することを推奨します。\r\r"
      u"　　英数字のうち、符号と判定された部分";
  q += addMode_ ? u"に@ad@" : u"から@ad@";
  q += u"します。\r\r　　範囲；　@range@\r\r";
  if (markConverted_) q += u"　　@ad@した英数字には、黄色でマークします。\r";
  if (markUnconverted_) q += u"　　@ad@しなかった英数字には、グレーでマークします。\r";
  // One replacement serves the main sentence and both marking lines: adding turns "に@ad@します" into
  // "にカッコを付加します".
  ReplaceAll(q, u"@ad@", addMode_ ? u"カッコを付加" : u"カッコを削除");
  ReplaceAll(q, u"@range@", selectionOnly_ ? u"選択範囲の中だけ" : u"文書全体");
  return q;
}

// Takes the choices over, then asks. The members keep the values read even when the answer is No,
// and the next OK reads the controls again.
void CFugouKakkoModifySet::Accept() {
  addMode_ = IsDlgItemChecked(*this, kAddRadio) && !IsDlgItemChecked(*this, kRemoveRadio);
  markConverted_ = IsDlgItemChecked(*this, kConvertedCheck);
  markUnconverted_ = IsDlgItemChecked(*this, kUnconvertedCheck);
  std::optional<CCustomMessageBox> storage;
  // The second button, No, is the default, so pressing Enter at once starts nothing.
  const int answer = MakeDialogMessageBox(helpFile_, storage)
                         .Show(ConfirmationText(), u"処理の確認",
                               MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  // No matches neither branch: the dialog stays open and confirmed_ is left as it was.
  if (answer == IDYES) {
    confirmed_ = 1;
    EndDialog(IDOK);
  } else if (answer == IDCANCEL) {
    confirmed_ = 0;
    EndDialog(IDCANCEL);
  }
}

void CFugouKakkoModifySet::OnCommand(int id, int notifyCode) {
  switch (id) {
    case kAddRadio:
    case kRemoveRadio:
      // Other notifications of the radio buttons are dropped, because only a click changes the
      // mode.
      if (notifyCode == BN_CLICKED) UpdateLabels();
      return;
    default:
      CHelpDialogImpl::OnCommand(id, notifyCode);
  }
}

void CFugouKakkoModifySet::OnOK() { Accept(); }

void CFugouKakkoModifySet::OnCancel() {
  // Confirmed() tests this value, so closing this way reads as a refusal whatever the check boxes
  // say.
  confirmed_ = 0;
  EndDialog(IDCANCEL);
}

void CFugouKakkoModifySet::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }

void RunFugouKakkoModifySet(CFugouKakkoModifySet& dialog) { dialog.DoModal(); }
