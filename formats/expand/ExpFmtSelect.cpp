/*
 * Lets the user pick one format by Name. The limit must be set before the formats are added,
 * because AddFormat checks it on each call. Rows are filled in the order of formats_, so a row
 * number leads straight back to its entry. The 1-based selected_ serves both as the preselection
 * and as the choice.
 */
#include "formats/expand/ExpFmtSelect.h"

#include <algorithm>

#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog232.h"

const platform::DialogTemplate& CExpFmtSelect::GetDialogTemplate() { return DialogTemplate232(); }

void CExpFmtSelect::SetMax(std::int64_t max) { max_ = std::min(max, kMaxFormatEntries); }

void CExpFmtSelect::SetHelp(std::u16string_view helpFile, std::int64_t topic) {
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CExpFmtSelect::AddFormat(std::u16string_view body, std::u16string_view name) {
  if (static_cast<std::int64_t>(formats_.size()) >= max_) return;
  formats_.push_back({std::u16string(body), u"", std::u16string(name)});
}

FormatEntry CExpFmtSelect::Chosen() const {
  // A preset position such as -1, or one past the list, gives the empty entry instead of reading
  // outside the vector.
  if (selected_ < 1 || selected_ > static_cast<std::int64_t>(formats_.size())) return {};
  return formats_[static_cast<std::size_t>(selected_ - 1)];
}

bool CExpFmtSelect::OnInitDialog() {
  result_ = 0;
  ResetListContent(*this, kList);
  for (const FormatEntry& f : formats_) AddListString(*this, kList, f.Name);
  // A position past the list selects nothing: the user is asked to pick.
  const std::int64_t row = selected_ <= 0 ? 0 : selected_ - 1;
  // With three formats, position 0 selects row 0, position 3 selects row 2, and position 4 passes
  // -1.
  SetListCurSel(*this, kList, row < static_cast<std::int64_t>(formats_.size()) ? static_cast<int>(row) : -1);
  return true;
}

void CExpFmtSelect::OnCommand(int id, int notifyCode) {
  if (id == kList && notifyCode == LBN_DBLCLK) {
    // Takes the same path as the button, including its check for a selected row.
    OnOK();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CExpFmtSelect::OnOK() {
  const int row = GetListCurSel(*this, kList);
  if (row < 0) {
    CCustomMessageBox box;
    box.SetHelpFile(helpFile_);
    box.ShowInfoText(u"項目を選択して下さい。");
    return;
  }
  selected_ = row + 1;
  result_ = 1;
  EndDialog(IDOK);
}

void CExpFmtSelect::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CExpFmtSelect::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
