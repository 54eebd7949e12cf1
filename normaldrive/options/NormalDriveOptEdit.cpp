// normaldrive/options/NormalDriveOptEdit.cpp - dialog 219: filling, enabling and checking.
#include "normaldrive/options/NormalDriveOptEdit.h"

#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog219.h"

// Holds the fourteen options in the public fields while the dialog edits them. SetValues has to
// fill the fields before DoModal, because OnInitDialog copies them into the controls;
// CheckAndAccept later copies the controls back and checks them, and Values hands the outcome to
// the caller. Most fields are overwritten before the checks run, so after a refused OK followed by
// Cancel they hold the refused input: Values is meant to be read only when Result is 1.
const platform::DialogTemplate& CNormalDriveOptEdit::GetDialogTemplate() { return DialogTemplate219(); }

void CNormalDriveOptEdit::SetValues(const NormalDriveOptions& o) {
  SourceSplitShoruimei = o.SourceSplitShoruimei;
  SourceSplitShosaiSetsumei = o.SourceSplitShosaiSetsumei;
  SourceSplitJissiKeitai = o.SourceSplitJissiKeitai;
  BackSourceDetect = o.BackSourceDetect;
  AutoSuperSubScript = o.AutoSuperSubScript;
  InputFormatDefault = o.InputFormatDefault;
  InputFormatInFugouSetsumei = o.InputFormatInFugouSetsumei;
  ShijigoAutoAdd = o.ShijigoAutoAdd;
  ShijigoAutoAddStr = o.ShijigoAutoAddStr;
  ShijigoAutoAddStr_Not = o.ShijigoAutoAddStr_Not;
  TwoTimeInput = o.TwoTimeInput;
  ElementOnlyMode = o.ElementOnlyMode;
  ShijigoDriveChoicesClose = o.ShijigoDriveChoicesClose;
  ShijigoDriveChoices = o.ShijigoDriveChoices;
}

NormalDriveOptions CNormalDriveOptEdit::Values() const {
  NormalDriveOptions o;
  o.SourceSplitShoruimei = SourceSplitShoruimei;
  o.SourceSplitShosaiSetsumei = SourceSplitShosaiSetsumei;
  o.SourceSplitJissiKeitai = SourceSplitJissiKeitai;
  o.BackSourceDetect = BackSourceDetect;
  o.AutoSuperSubScript = AutoSuperSubScript;
  o.InputFormatDefault = InputFormatDefault;
  o.InputFormatInFugouSetsumei = InputFormatInFugouSetsumei;
  o.ShijigoAutoAdd = ShijigoAutoAdd;
  o.ShijigoAutoAddStr = ShijigoAutoAddStr;
  o.ShijigoAutoAddStr_Not = ShijigoAutoAddStr_Not;
  o.TwoTimeInput = TwoTimeInput;
  o.ElementOnlyMode = ElementOnlyMode;
  o.ShijigoDriveChoicesClose = ShijigoDriveChoicesClose;
  o.ShijigoDriveChoices = ShijigoDriveChoices;
  return o;
}

// Fills the controls from the fields first and sets enabling and focus last, since the enabling
// follows the stored ShijigoAutoAdd and not a click.
bool CNormalDriveOptEdit::OnInitDialog() {
  SetDlgButtonCheck(*this, kSplitShoruimei, SourceSplitShoruimei);
  SetDlgButtonCheck(*this, kSplitJissiKeitai, SourceSplitJissiKeitai);
  SetDlgButtonCheck(*this, kSplitShosaiSetsumei, SourceSplitShosaiSetsumei);
  SetDlgButtonCheck(*this, kBackSourceDetect, BackSourceDetect);
  SetDlgButtonCheck(*this, kAutoSuperSubScript, AutoSuperSubScript);
  SetDlgButtonCheck(*this, kAutoAdd, ShijigoAutoAdd);
  SetDlgButtonCheck(*this, kTwoTimeInput, TwoTimeInput);

  // The order of the three entries carries the meaning: the list index plus one is the stored
  // ElementOnlyMode, so a new entry may only go at the end.
  AddComboString(*this, kElementOnlyMode, u"常時オフ");
  AddComboString(*this, kElementOnlyMode, u"【請求項○】の欄でオン");
  AddComboString(*this, kElementOnlyMode, u"常時オン");
  // A stored 3 selects index 2. A value outside 1 to 3, such as the field's initial 0, selects
  // nothing, and CheckAndAccept then turns the missing selection into 1.
  SetComboCurSel(*this, kElementOnlyMode,
                 ElementOnlyMode >= 1 && ElementOnlyMode <= 3 ? static_cast<int>(ElementOnlyMode - 1) : -1);

  SetDlgItemTextBstr(*this, kFormatDefault, InputFormatDefault);
  SetDlgItemTextBstr(*this, kFormatInFugouSetsumei, InputFormatInFugouSetsumei);
  SetDlgItemTextBstr(*this, kAutoAddStr, ShijigoAutoAddStr);
  SetDlgItemTextBstr(*this, kAutoAddStrNot, ShijigoAutoAddStr_Not);

  // Each up-down shows its position in the edit in front of it (its buddy).
  const auto upDown = [this](int upDownId, int buddyId, std::int64_t value) {
    // The range is set before the position, so that the position is judged against 1 to 15 and not
    // against the control's initial range.
    SetUpDownRange(*this, upDownId, 1, 15);
    // Clamped while still 64 bits wide, so a huge stored number cannot wrap in the cast to int: 0
    // becomes 1, 20 becomes 15.
    const int pos = value < 1 ? 1 : value > 15 ? 15 : static_cast<int>(value);
    SetUpDownPos(*this, upDownId, pos);
    // The edit gets the position read back from the up-down, which keeps the two showing the same
    // number from the start.
    SetDlgItemTextBstr(*this, buddyId, IntToStr(GetUpDownPos(*this, upDownId)));
  };
  upDown(kChoicesCloseUpDown, kChoicesClose, ShijigoDriveChoicesClose);
  upDown(kChoicesUpDown, kChoices, ShijigoDriveChoices);
  DisableImeDlgItem(*this, kChoicesClose);
  DisableImeDlgItem(*this, kChoices);

  // The limits apply to typing. Two characters are enough for 15 but still admit 0 or 99, so
  // CheckChoiceCount has to test the range.
  LimitTextDlgItem(*this, kFormatDefault, 60);
  LimitTextDlgItem(*this, kFormatInFugouSetsumei, 60);
  LimitTextDlgItem(*this, kAutoAddStr, 100);
  LimitTextDlgItem(*this, kAutoAddStrNot, 100);
  LimitTextDlgItem(*this, kChoicesClose, 2);
  LimitTextDlgItem(*this, kChoices, 2);

  EnableAutoAddControls(ShijigoAutoAdd);
  SetFocusDlgItem(*this, kSplitShoruimei);
  // False tells the Windows dialog manager that the focus was already set here; true would let it
  // move the focus to its own default control.
  return false;
}

// Only the enabling changes. The texts and the check mark stay in the disabled controls and are
// still read on OK, so switching the feature off does not lose them.
void CNormalDriveOptEdit::EnableAutoAddControls(bool enable) {
  for (int id : {kAutoAddStr, kAutoAddStrNot, kAutoAddStrLabel, kAutoAddStrNotLabel, kTwoTimeInput})
    EnableDlgItem(*this, id, enable);
}

// Handles the one click that changes the enabling; every other command has to go on to the base
// class.
void CNormalDriveOptEdit::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && id == kAutoAdd) {
    EnableAutoAddControls(IsDlgItemChecked(*this, kAutoAdd));
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

// Result is reset explicitly because the same object may still hold 1 from an earlier run of the
// dialog.
void CNormalDriveOptEdit::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CNormalDriveOptEdit::OnHelp() { ShowHelpTopic(HelpFile, HelpContextId); }

void CNormalDriveOptEdit::Warn(std::u16string_view text, std::u16string_view caption) {
  // Declared outside the call so that a box placed in it lives until Show returns.
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(HelpFile, storage).Show(text, caption, MB_OK | MB_ICONWARNING);
}

void CNormalDriveOptEdit::FocusAndSelect(int id) {
  SetFocusDlgItem(*this, id);
  SelectAllDlgItem(*this, id);
}

// Looks for the placeholders as exact text, in any order and number. Only the first one missing is
// named: a form lacking both reports <要素名>, and <符号> comes up at the next OK. Full-width brackets
// do not match, hence the hint in the message.
bool CNormalDriveOptEdit::CheckFormat(const std::u16string& format, std::u16string_view label) {
  const char16_t* missing = nullptr;
  if (format.find(u"<要素名>") == std::u16string::npos) missing = u"<要素名>";
  else if (format.find(u"<符号>") == std::u16string::npos) missing = u"<符号>";
  if (!missing) return true;
  Warn(std::u16string(label) + u"には、少なくとも「" + missing +
           u"」（ < , > は半角文字）が含まれていなければなりません。",
       u"フォーマット書式エラー");
  return false;
}

// The digit test comes first, so StrToInt sees only text that is a number. "16" passes it and
// fails the range test; an entry in full-width digits gets the first message.
bool CNormalDriveOptEdit::CheckChoiceCount(const std::u16string& text, std::u16string_view label) {
  if (!IsIntegerText(text, false)) {
    Warn(std::u16string(label) + u"には、数値を半角で指定して下さい。", u"指示語ドライブの候補数チェック");
    return false;
  }
  const std::int64_t n = StrToInt(text);
  if (n < 1 || n > 15) {
    Warn(std::u16string(label) + u"には、1から15までの数値を指定して下さい。", u"指示語ドライブの候補数チェック");
    return false;
  }
  return true;
}

void CNormalDriveOptEdit::CheckAndAccept() {
  SourceSplitShoruimei = IsDlgItemChecked(*this, kSplitShoruimei);
  SourceSplitShosaiSetsumei = IsDlgItemChecked(*this, kSplitShosaiSetsumei);
  SourceSplitJissiKeitai = IsDlgItemChecked(*this, kSplitJissiKeitai);
  BackSourceDetect = IsDlgItemChecked(*this, kBackSourceDetect);
  AutoSuperSubScript = IsDlgItemChecked(*this, kAutoSuperSubScript);
  ShijigoAutoAdd = IsDlgItemChecked(*this, kAutoAdd);
  TwoTimeInput = IsDlgItemChecked(*this, kTwoTimeInput);
  InputFormatDefault = GetDlgItemTextBstr(*this, kFormatDefault);
  InputFormatInFugouSetsumei = GetDlgItemTextBstr(*this, kFormatInFugouSetsumei);
  ShijigoAutoAddStr = GetDlgItemTextBstr(*this, kAutoAddStr);
  ShijigoAutoAddStr_Not = GetDlgItemTextBstr(*this, kAutoAddStrNot);
  // Both counts stay local texts until they have passed, so a refused entry leaves the two count
  // fields as they were, unlike the fields above.
  const std::u16string choices = GetDlgItemTextBstr(*this, kChoices);
  const std::u16string choicesClose = GetDlgItemTextBstr(*this, kChoicesClose);
  const int sel = GetComboCurSel(*this, kElementOnlyMode);
  // No selection comes back as a negative index and is stored as 1, the "off" mode.
  ElementOnlyMode = sel < 0 ? 1 : sel + 1;

  if (!CheckFormat(InputFormatDefault, u"「入力フォーマット」の「通常」")) {
    FocusAndSelect(kFormatDefault);
    return;
  }
  if (!CheckFormat(InputFormatInFugouSetsumei, u"「入力フォーマット」の「符号の説明」")) {
    FocusAndSelect(kFormatInFugouSetsumei);
    return;
  }
  // With the feature off, neither text is checked: an empty demonstrative or a pattern that does
  // not compile is accepted and stored as it stands.
  if (ShijigoAutoAdd) {
    if (ShijigoAutoAddStr.empty()) {
      Warn(u"「指示語の自動付加」の「付加する指示語」には、「前記」等の何らかの文字列を入力する必要があります。",
           u"書式エラー");
      FocusAndSelect(kAutoAddStr);
      return;
    }
    // An empty result means the pattern compiles; otherwise the result is the reason, shown to the
    // user below the message.
    const std::u16string error = CRegex::CheckRegexSyntax(ShijigoAutoAddStr_Not);
    if (!error.empty()) {
      Warn(u"[以下の言葉の後には、指示語を付加しません]の欄で、以下の正規表現エラーが発生しました。確認して下さい；\r\r" +
               error,
           u"設定エラー");
      SetFocusDlgItem(*this, kAutoAddStrNot);
      return;
    }
  }
  if (!CheckChoiceCount(choices, u"指示語ドライブの候補数 -「前記」等 ")) {
    SetFocusDlgItem(*this, kChoices);
    return;
  }
  if (!CheckChoiceCount(choicesClose, u"指示語ドライブの候補数 -「この」等 ")) {
    SetFocusDlgItem(*this, kChoicesClose);
    return;
  }
  // Reached only after both texts passed, so each number lies within 1 to 15.
  ShijigoDriveChoices = StrToInt(choices);
  ShijigoDriveChoicesClose = StrToInt(choicesClose);
  Result = 1;
  EndDialog(IDOK);
}
