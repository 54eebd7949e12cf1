// services/revisions/RevDelStopDialog.cpp - dialog 248: deleted revisions are shown inline.
#include "services/revisions/RevDelStopDialog.h"

#include "foundation/strings/StringOps.h"
#include "resources/dialogs/Dialog248.h"

const platform::DialogTemplate& CRevDelStop::GetDialogTemplate() { return DialogTemplate248(); }

void CRevDelStop::SetParams(std::u16string_view stoppedText, std::u16string_view possibleText,
                            std::u16string_view operationText) {
  stoppedText_.assign(stoppedText);
  possibleText_.assign(possibleText);
  operationText_.assign(operationText);
}

bool CRevDelStop::OnInitDialog() {
  std::u16string explanation =
      u"　変更履歴の削除部分を文章の中で（例えば取消し線を伴って）表示する設定がされています。\n"
      u"このままでは誤入力・誤動作の原因となるため、@1されました。\n"
      u"　処理を以下から選択して下さい。";
  // Each placeholder must be replaced before the text goes to its control; otherwise the user
  // would see "@1" itself.
  ReplaceAll(explanation, u"@1", stoppedText_);
  GetDlgItem(kExplanation)->SetText(explanation);

  std::u16string note = u"（これで@2できる状態になります。お手数ですがもう一度@3して下さい）";
  ReplaceAll(note, u"@2", possibleText_);
  ReplaceAll(note, u"@3", operationText_);
  // Choices 1 and 2 both make the operation possible again, so they share one note; choice 3 has
  // none.
  GetDlgItem(kNoteBalloons)->SetText(note);
  GetDlgItem(kNoteHidden)->SetText(note);

  // Greying does not move the selection, so the caller also has to preselect another choice, as
  // CheckDeletedTextHidden does with 2.
  if (oldWordMode_) {
    GetDlgItem(kRadioBalloons)->enabled = false;
    GetDlgItem(kNoteBalloons)->enabled = false;
  }
  // All three radios are set from choice_, so exactly one is checked for 1 to 3 and none for any
  // other value.
  GetDlgItem(kRadioBalloons)->check = choice_ == 1 ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kRadioHidden)->check = choice_ == 2 ? BST_CHECKED : BST_UNCHECKED;
  GetDlgItem(kRadioNothing)->check = choice_ == 3 ? BST_CHECKED : BST_UNCHECKED;
  return true;
}

// Sets the checked state of all three radios, clearing the two that do not have `id`. An `id`
// outside the group would clear them all.
void CRevDelStop::CheckOnly(int id) {
  for (int radio : {kRadioBalloons, kRadioHidden, kRadioNothing}) {
    GetDlgItem(radio)->check = radio == id ? BST_CHECKED : BST_UNCHECKED;
  }
}

// The shared end of OK and of a double click. The choice is read from the radios here, not tracked
// while the user clicks; with no radio checked, choice_ keeps the preselection.
void CRevDelStop::Accept() {
  if (GetDlgItem(kRadioBalloons)->check == BST_CHECKED) {
    choice_ = 1;
  } else if (GetDlgItem(kRadioHidden)->check == BST_CHECKED) {
    choice_ = 2;
  } else if (GetDlgItem(kRadioNothing)->check == BST_CHECKED) {
    choice_ = 3;
  }
  accepted_ = 1;
  EndDialog(IDOK);
}

void CRevDelStop::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && (id == kRadioBalloons || id == kRadioHidden || id == kRadioNothing)) {
    // The three choices are one group, although the notes stand between them.
    if (GetDlgItem(id)->check == BST_CHECKED) CheckOnly(id);
    return;
  }
  if (notifyCode == kDoubleClicked &&
      (id == kRadioBalloons || id == kRadioHidden || id == kRadioNothing)) {
    // The double click has checked the radio under the pointer first.
    if (GetDlgItem(id)->enabled) {
      // CheckOnly has to run before Accept, which takes the first checked radio in the order 1, 2,
      // 3: with 1 still checked, a double click on 2 would return 1.
      CheckOnly(id);
      Accept();
    }
    return;
  }
  // Everything that is not a click or double click on the three radios goes on to the base class.
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CRevDelStop::OnOK() { Accept(); }

void CRevDelStop::OnCancel() {
  // Only accepted_ tells a cancel apart, since choice_ still holds the preselection; callers must
  // test Accepted() before they use Choice().
  accepted_ = 0;
  EndDialog(IDCANCEL);
}

void CRevDelStop::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
