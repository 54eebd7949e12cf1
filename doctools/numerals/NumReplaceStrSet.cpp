// doctools/numerals/NumReplaceStrSet.cpp - dialog 221: the presets, the check on 次へ, cancel and help.
#include "doctools/numerals/NumReplaceStrSet.h"

#include <optional>

#include "doctools/numerals/NumberString.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog221.h"

// Proposes a number string, lets the user edit it or pick a preset, and hands it back once it
// passes the check. SetParams must come before the run, because OnInitDialog fills the controls
// and chooses the wording from its values. Next is the one place that replaces the string and sets
// the result to 1.
const platform::DialogTemplate& CNumReplaceStrSet::GetDialogTemplate() { return DialogTemplate221(); }

bool CNumReplaceStrSet::OnInitDialog() {
  // Clears the result of an earlier run of the same object.
  result_ = 0;
  const bool marking = mode_ == 1;
  SetDlgItemTextBstr(*this, kNumberString, numberString_);
  std::u16string caption = marking ? u"番号のマーク" : u"番号の置換え";
  if (selectionOnly_) caption += u"〈選択範囲のみ〉";
  SetWindowTextBstr(*this, caption);
  if (marking) SetDlgItemTextBstr(*this, kGroup, u"マークしたい文字列を指定して下さい。番号は○で指定します ;");
  LimitTextComboEdit(*this, kNumberString, kNumberStringLimit);
  for (std::u16string_view preset : {u"請求項○", u"図○", u"第○実施形態", u"第○の発明", u"第○の観点", u"甲第○号証"})
    AddComboString(*this, kNumberString, preset);
  SetFocusDlgItem(*this, kNumberString);
  return false;  // the combo box has the focus
}

// 請求項 without ○ yields a problem text, so the warning appears, the typed text is selected for
// retyping, and numberString_ keeps its previous value.
void CNumReplaceStrSet::Next() {
  const std::u16string typed = GetComboEditText(*this, kNumberString);
  const std::u16string problem = NumberStringProblem(typed, mode_ == 1);
  if (!problem.empty()) {
    std::optional<CCustomMessageBox> storage;
    MakeDialogMessageBox(helpFile_, storage).Show(problem, u"指定エラー", MB_OK | MB_ICONWARNING);
    SetFocusDlgItem(*this, kNumberString);
    SelectAllDlgItem(*this, kNumberString);
    return;
  }
  numberString_ = typed;
  result_ = 1;
  EndDialog(IDOK);
}

void CNumReplaceStrSet::OnOK() { Next(); }

void CNumReplaceStrSet::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CNumReplaceStrSet::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }

void RunNumReplaceStrSet(CNumReplaceStrSet& dialog) { dialog.DoModal(); }
