/*
 * Moves the quick-jump settings between member copies and the dialog's controls. The caller fills
 * the members before DoModal; OnInitDialog copies them to the controls, and OnOK copies them back
 * and checks them before closing. The getters read only the members, so they work after the window
 * is gone, but their values count as accepted only when the result is 1.
 */
#include "commands/search/QuickJumpSet.h"

#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog245.h"

const platform::DialogTemplate& CQuickJumpSet::GetDialogTemplate() { return DialogTemplate245(); }

void CQuickJumpSet::SetUserRow(int row, bool on, std::u16string_view find, bool regex,
                               std::u16string_view menu) {
  if (row < 1 || row > kQuickJumpUserRows) return;
  rows_[static_cast<std::size_t>(row - 1)] = {on, std::u16string(find), regex, std::u16string(menu)};
}

void CQuickJumpSet::GetUserRow(int row, bool& on, std::u16string& find, bool& regex,
                               std::u16string& menu) const {
  if (row < 1 || row > kQuickJumpUserRows) return;
  const QuickJumpUserRow& r = rows_[static_cast<std::size_t>(row - 1)];
  on = r.on;
  find = r.find;
  regex = r.regex;
  menu = r.menu;
}

bool CQuickJumpSet::OnInitDialog() {
  for (int b = 0; b < kQuickJumpBuiltinCount; ++b)
    SetDlgButtonCheck(*this, kFirstBuiltin + b, builtins_[static_cast<std::size_t>(b)]);
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    const QuickJumpUserRow& r = rows_[static_cast<std::size_t>(n - 1)];
    SetDlgButtonCheck(*this, OnId(n), r.on);
    SetDlgItemTextBstr(*this, FindId(n), r.find);
    SetDlgButtonCheck(*this, RegexId(n), r.regex);
    SetDlgItemTextBstr(*this, MenuId(n), r.menu);
  }
  // Must follow the loop, because it reads the on boxes themselves and not rows_.
  EnableUserRows();
  return true;
}

void CQuickJumpSet::EnableUserRows() {
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    const bool on = IsDlgItemChecked(*this, OnId(n));
    // For row 2 these are controls 337, 326 and 342.
    for (int id : {FindId(n), RegexId(n), MenuId(n)}) EnableDlgItem(*this, id, on);
  }
}

void CQuickJumpSet::OnCommand(int id, int notifyCode) {
  // The five on boxes have consecutive ids, 320 to 324, so a range test covers them; the
  // regular-expression boxes begin at 325.
  if (notifyCode == BN_CLICKED && id >= OnId(1) && id <= OnId(kQuickJumpUserRows)) {
    EnableUserRows();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CQuickJumpSet::OnOK() {
  for (int b = 0; b < kQuickJumpBuiltinCount; ++b)
    builtins_[static_cast<std::size_t>(b)] = IsDlgItemChecked(*this, kFirstBuiltin + b);
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    // All rows are stored before the first check, because CheckUserRow reads rows_. After a failed
    // check the members hold the rejected input, but result_ is still 0 and the dialog stays open.
    rows_[static_cast<std::size_t>(n - 1)] = {IsDlgItemChecked(*this, OnId(n)),
                                              GetDlgItemTextBstr(*this, FindId(n)),
                                              IsDlgItemChecked(*this, RegexId(n)),
                                              GetDlgItemTextBstr(*this, MenuId(n))};
  }
  for (int n = 1; n <= kQuickJumpUserRows; ++n)
    if (!CheckUserRow(n)) return;
  result_ = 1;
  EndDialog(IDOK);
}

bool CQuickJumpSet::CheckUserRow(int row) {
  const QuickJumpUserRow& r = rows_[static_cast<std::size_t>(row - 1)];
  if (!r.on) return true;
  const std::u16string number = IntToStr(row);
  if (r.find.empty()) {
    // A row that is on but wholly blank passes; the menu later skips it for its empty search text.
    if (r.menu.empty()) return true;
    Warn(u"検索文字列を指定せずに、メニュー文字列だけを指定することはできません[ユーザー設定 - " + number + u"]。",
         u"クイックジャンプのユーザー設定チェック");
    FocusAndSelect(MenuId(row));
    return false;
  }
  // Only regular expressions are compiled here; a plain search text needs no check beyond not
  // being empty. An empty error string means the pattern compiled.
  if (r.regex) {
    const std::u16string error = CRegex::CheckRegexSyntax(r.find);
    if (!error.empty()) {
      Warn(u"[ユーザー設定 - " + number + u"]の検索文字列で、以下の正規表現エラーが発生しました。確認して下さい；\r\r" +
               error,
           u"書式エラー");
      FocusAndSelect(FindId(row));
      return false;
    }
  }
  return true;
}

void CQuickJumpSet::Warn(std::u16string_view text, std::u16string_view caption) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(helpFile_, storage).Show(text, caption, MB_OK | MB_ICONWARNING);
}

void CQuickJumpSet::FocusAndSelect(int id) {
  SetFocusDlgItem(*this, id);
  SelectAllDlgItem(*this, id);
}

void CQuickJumpSet::OnCancel() {
  // Leaves the members as they are, so the caller has to test the result before reading them.
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CQuickJumpSet::OnHelp() { ShowHelpTopic(helpFile_, helpContext_); }
