// recognition/commands/EdePrmEdit.cpp - dialog 208: cleaning, the checks and the default.
#include "recognition/commands/EdePrmEdit.h"

#include <algorithm>
#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog208.h"

const platform::DialogTemplate& CEdePrmEdit::GetDialogTemplate() { return DialogTemplate208(); }

// Reduces the value to alternatives separated by single bars. Line breaks go first so that bars on
// either side of one meet and collapse: "|a|\r\n|b|" becomes "|a||b|", then "|a|b|", then "a|b".
// An empty alternative would match everywhere; a value of bars alone becomes empty.
std::u16string CleanEdeParameterValue(const std::u16string& value) {
  std::u16string text = value;
  std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  CRegex re;
  text = re.Replace(u"\\|+", text, u"|");
  text = re.Replace(u"^\\|+", text, u"");
  return re.Replace(u"\\|+$", text, u"");
}

void CEdePrmEdit::SetTexts(std::u16string_view name, std::u16string_view explanation,
                           std::u16string_view value, std::u16string_view defaultValue,
                           std::u16string_view helpFile, std::int64_t topicId) {
  name_ = name;
  explanation_ = explanation;
  // start_ keeps the text as given, for the comparisons in CheckAndAccept; value_ is overwritten
  // there.
  start_ = value;
  value_ = value;
  default_ = defaultValue;
  helpFile_ = helpFile;
  topic_ = topicId;
}

void CEdePrmEdit::SetPlacementOffset(std::int64_t pixels) {
  offset_ = pixels;
  offsetGiven_ = true;
}

bool CEdePrmEdit::OnInitDialog() {
  // The separate flag lets an offset of 0 count as given.
  if (offsetGiven_) MoveWindowBy(*this, static_cast<long>(offset_));
  std::u16string title = u"要素名検出エンジン(EDE)パラメータの編集 − @パラメータ";
  ReplaceAll(title, u"@", name_);
  SetWindowTextBstr(*this, title);
  LimitTextDlgItem(*this, kValue, kValueLimit);
  SetDlgItemTextBstr(*this, kExplanation, explanation_);
  SetDlgItemTextBstr(*this, kValue, value_);
  SetFocusDlgItem(*this, kValue);
  // As with WM_INITDIALOG, false keeps the focus set above.
  return false;
}

void CEdePrmEdit::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED && id == kRestoreDefault) {
    RestoreDefault();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CEdePrmEdit::OnCancel() {
  // value_ may already hold a text that CheckAndAccept turned back, so the result, not the value,
  // tells whether to store it.
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CEdePrmEdit::OnHelp() { ShowHelpTopic(helpFile_, topic_); }

int CEdePrmEdit::Ask(std::u16string_view text, std::u16string_view caption, unsigned style) {
  // Declared outside the call so that it outlives Show.
  std::optional<CCustomMessageBox> storage;
  return MakeDialogMessageBox(helpFile_, storage).Show(text, caption, style);
}

void CEdePrmEdit::BackToField(const std::u16string& text) {
  SetDlgItemTextBstr(*this, kValue, text);
  SetFocusDlgItem(*this, kValue);
}

// Changes the field only. value_ and result_ stay as they are until CheckAndAccept runs, so the
// default can still be abandoned by cancelling.
void CEdePrmEdit::RestoreDefault() {
  const int answer = Ask(
      u"初期値に戻すと、このパラメータを今までに編集した内容は失われることになります。\r本当に初期値に戻してもよろしいですか？",
      u"EDEパラメータの設定", MB_YESNO | MB_ICONQUESTION);
  if (answer != IDYES) return;
  SetDlgItemTextBstr(*this, kValue, default_);
  SetFocusDlgItem(*this, kValue);
  SelectAllDlgItem(*this, kValue);
  Ask(u"初期値に戻しました。初期値で確定するには、[更新して閉じる]をクリックして下さい。",
      u"EDEパラメータの設定", MB_ICONWARNING);
}

// Cleans the field, then checks syntax, then looks for a change, and last asks about full-width
// bars. A refusal puts the cleaned text back and keeps the dialog open.
void CEdePrmEdit::CheckAndAccept() {
  value_ = CleanEdeParameterValue(GetDlgItemTextBstr(*this, kValue));
  const std::u16string error = CRegex::CheckRegexSyntax(value_);
  if (!error.empty()) {
    Ask(u"以下の正規表現エラーが発生しました。確認して下さい；\r\r" + error,
        u"EDEパラメータの正当性チェック", MB_OK | MB_ICONQUESTION);
    BackToField(value_);
    return;
  }
  // An unchanged value closes the dialog like OK but reports 0, so the caller stores nothing.
  // start_ is not cleaned: "a|b|" comes back as "a|b" and counts as a change.
  if (value_ == start_) {
    result_ = 0;
    EndDialog(IDOK);
    return;
  }
  const auto bars = [](const std::u16string& s) { return std::count(s.begin(), s.end(), u'｜'); };
  const auto now = bars(value_);
  // Asks only when the edit added full-width bars: from 1 to 2 asks, while a value that started
  // with 1 and still has 1 passes. Cancel is the default button.
  if (now >= 1 && now > bars(start_)) {
    const int answer = Ask(
        u"パラメータの内容に、全角の「｜」が含まれていました。パラメータの区切り（半角の | ）の間違いかもしれません。\r\r問題ない場合は「OK」を、戻って確認する場合は「キャンセル」を選択してください。",
        u"EDEパラメータの確認", MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    if (answer != IDOK) {
      BackToField(value_);
      return;
    }
  }
  result_ = 1;
  EndDialog(IDOK);
}
