/*
 * Runs the dialog that asks for a search text and whether it is a regular expression. The caller
 * fills in text, history and help before DoModal, OnInitDialog copies them to the controls, and
 * OnOK brings the answer back into the same text member. Callers must look at the result first,
 * since the text alone does not tell acceptance from cancelling.
 */
#include "commands/search/StrFindSet.h"

#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog247.h"

const platform::DialogTemplate& CStrFindSet::GetDialogTemplate() { return DialogTemplate247(); }

bool CStrFindSet::OnInitDialog() {
  LimitTextComboEdit(*this, kSearchText, kTextLimit);
  SetDlgItemTextBstr(*this, kSearchText, text_);
  for (const FindHistoryEntry& e : history_) AddComboString(*this, kSearchText, e.text);
  SetDlgButtonCheck(*this, kRegex, false);
  SetFocusDlgItem(*this, kSearchText);
  SelectAllDlgItem(*this, kSearchText);
  // By the Windows dialog convention, false keeps the focus set above instead of giving it to the
  // default control.
  return false;
}

void CStrFindSet::OnCommand(int id, int notifyCode) {
  if (id == kSearchText && notifyCode == CBN_SELCHANGE) {
    // The list index serves directly as an index into history_, so the list must keep the order in
    // which OnInitDialog added the entries.
    const int sel = GetComboCurSel(*this, kSearchText);
    if (sel >= 0 && static_cast<std::size_t>(sel) < history_.size())
      SetDlgButtonCheck(*this, kRegex, history_[static_cast<std::size_t>(sel)].isRegex);
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CStrFindSet::OnOK() {
  text_ = GetComboEditText(*this, kSearchText);
  isRegex_ = IsDlgItemChecked(*this, kRegex);
  // A failed syntax check returns before result_ becomes 1, though text_ and isRegex_ already hold
  // the rejected input.
  if (isRegex_) {
    const std::u16string error = CRegex::CheckRegexSyntax(text_);
    if (!error.empty()) {
      std::optional<CCustomMessageBox> storage;
      MakeDialogMessageBox(helpFile_, storage)
          .Show(u"[検索文字列]の欄で、以下の正規表現エラーが発生しました。確認して下さい；\r\r" + error,
                u"設定エラー", MB_OK | MB_ICONWARNING);
      SetFocusDlgItem(*this, kSearchText);
      SelectAllDlgItem(*this, kSearchText);
      return;
    }
  }
  result_ = 1;
  EndDialog(IDOK);
}

void CStrFindSet::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CStrFindSet::OnHelp() { ShowHelpTopic(helpFile_, helpContext_); }
