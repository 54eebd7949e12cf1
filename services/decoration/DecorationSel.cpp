// services/decoration/DecorationSel.cpp - dialog 249: which decoration marks the changed passages.
#include "services/decoration/DecorationSel.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "resources/dialogs/Dialog249.h"

namespace {

// Radios in reading order with the decoration each stands for.
constexpr struct {
  int id;
  std::int64_t decoration;
} kRadios[] = {
    {CDecorationSel::kRadioUnderline, 1},
    {CDecorationSel::kRadioThick, 2},
    {CDecorationSel::kRadioHighlighter, 3},
    {CDecorationSel::kRadioItalic, 4},
};

}  // namespace

const platform::DialogTemplate& CDecorationSel::GetDialogTemplate() { return DialogTemplate249(); }

bool CDecorationSel::OnInitDialog() {
  // Writes all four radios rather than just the matching one, so the group starts with at most one
  // checked.
  for (const auto& r : kRadios)
    GetDlgItem(r.id)->check = r.decoration == decoration_ ? BST_CHECKED : BST_UNCHECKED;
  platform::Control* combo = GetDlgItem(kBlanksCombo);
  combo->items = {u"適用する", u"適用しない"};
  // In search-only mode the list's curSel is left as the control starts with it, and Accept still
  // reads it.
  if (searchOnly_) {
    GetDlgItem(kBlanksLabel)->visible = false;
    combo->visible = false;
  } else {
    // Index 0 means apply and 1 means do not. Accept tests for 0, so the order of the two items
    // must stay.
    combo->curSel = applyToBlanks_ ? 0 : 1;
    combo->text = combo->items[static_cast<std::size_t>(combo->curSel)];
  }
  GetDlgItem(kGroup)->SetText(groupText_);
  GetDlgItem(kRadioHighlighter)->SetText(highlighterText_);
  return true;
}

// Shared end of OK and the double click. The fields are stored before EndDialog, because callers
// read them from the object once the modal run is over.
void CDecorationSel::Accept() {
  for (const auto& r : kRadios) {
    if (GetDlgItem(r.id)->check == BST_CHECKED) {
      decoration_ = r.decoration;
      break;
    }
  }
  applyToBlanks_ = GetDlgItem(kBlanksCombo)->curSel == 0;
  result_ = 1;
  EndDialog(IDOK);
}

// A double click on a radio chooses and accepts in one step: on 332 it checks 332, clears the
// other three, and Accept stores decoration 3. Other notifications, and double clicks elsewhere,
// go to the base class.
void CDecorationSel::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_DOUBLECLICKED) {
    for (const auto& r : kRadios) {
      if (r.id != id) continue;
      // The double click has checked the radio under the pointer first.
      for (const auto& other : kRadios)
        GetDlgItem(other.id)->check = other.id == id ? BST_CHECKED : BST_UNCHECKED;
      Accept();
      return;
    }
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CDecorationSel::OnOK() { Accept(); }

// Leaves decoration_ and applyToBlanks_ as SetParams gave them, so only result_ tells a caller
// that nothing was chosen.
void CDecorationSel::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CDecorationSel::OnHelp() { ShowHelpTopic(helpFile_, helpId_); }

void SelectDecoration(CDecorationSel& dialog, HWND parent) { dialog.DoModal(parent); }

std::int64_t ReadRevConvertDecoration(const CIniFile& ini) {
  // For example "3" gives 3, while "0" and "7" both give 1.
  const std::int64_t value = StrToInt(ini.GetString(u"Option", u"RevConvertDecoration", u"1"));
  return value >= 1 && value <= 4 ? value : 1;
}
