// figures/dialogs/FigPasteDialog.cpp - dialog 263 in its two modes.
#include "figures/dialogs/FigPasteDialog.h"

#include <array>
#include <cmath>

#include "figures/dialogs/PasteDialogItems.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog263.h"

namespace {

/// The items of list 347 in header-text-box mode and the codes they stand for.
constexpr std::array<std::int64_t, 6> kTextBoxCodes = {1, 2, 4, 5, 6, 7};

/// The index of a header code among the text-box items.
int TextBoxIndexOf(std::int64_t code) {
  // This inverts kTextBoxCodes: codes 1 and 2 give 0 and 1, and codes 4 to 7 give 2 to 5. Code 3
  // also gives 2, the empty text, and code 8 gives 5, the item of code 7.
  if (code < 4) return static_cast<int>(code - 1);
  if (code <= 7) return static_cast<int>(code - 2);
  return static_cast<int>(code - 3);
}

bool TakesNumber(std::int64_t code) { return code != 3 && code != 4 && code != 8; }

// The range is checked while the value still has 64 bits, so the cast to int cannot change it. A
// header code of 0 arrives here as -1 and means no selection.
int IndexOrNone(std::int64_t index) {
  return index >= 0 && index <= 1000 ? static_cast<int>(index) : -1;
}

}  // namespace

const platform::DialogTemplate& CFigPaste::GetDialogTemplate() { return DialogTemplate263(); }

void CFigPaste::SetValues(std::int64_t headerCode, bool pageChange, std::int64_t dpiCode,
                          bool shrink) {
  headerCode_ = headerCode;
  pageChange_ = pageChange;
  dpiCode_ = dpiCode;
  shrink_ = shrink;
}

// Read this only after IsOK returns 1. A change in the header list is written to headerCode_ at
// once, so after Cancel it can hold a header that was merely tried.
ImagePasteSettings CFigPaste::GetSettings() const {
  ImagePasteSettings s;
  s.Series = false;
  s.HeaderCode = headerCode_;
  s.Number = number_;
  s.PageChange = pageChange_;
  s.DpiCode = dpiCode_;
  s.DpiPctReduce = shrink_;
  s.Png = s.Gif = s.Bmp = s.Jpg = true;
  return s;
}

bool CFigPaste::OnInitDialog() {
  if (!textBoxMode_) {
    for (std::int64_t code = 1; code <= 8; ++code) {
      AddComboString(*this, kHeaderList, HeaderItemText(code));
      // The list never opens on the two headers without a number of their own.
      if ((code == 3 && headerCode_ == 3) || (code == 8 && headerCode_ == 8)) headerCode_ = 1;
    }
    // The loop above may have reset headerCode_ to 1, so the selection follows it. Code 5 selects
    // index 4.
    SetComboCurSel(*this, kHeaderList, IndexOrNone(headerCode_ - 1));
  } else {
    for (std::int64_t code : kTextBoxCodes) {
      AddComboString(*this, kHeaderList, code == 4 ? kEmptyTextItem : HeaderItemText(code));
    }
    SetComboCurSel(*this, kHeaderList, IndexOrNone(TextBoxIndexOf(headerCode_)));
  }

  SetDlgItemTextBstr(*this, kNumberEdit, number_);
  DisableImeDlgItem(*this, kNumberEdit);
  LimitTextDlgItem(*this, kNumberEdit, static_cast<int>(kNumberLimit));
  // Code 8 needs no test here: normal mode has already replaced it by 1, and text-box mode shows
  // it as the item of code 7, which takes a number.
  EnableNumber(headerCode_ != 3 && headerCode_ != 4);

  if (textBoxMode_) {
    SetWindowTextBstr(*this, u"番号ヘッダテキストボックスの挿入");
    SetDlgItemTextBstr(*this, kPageChangeCheck, u"横向きイメージ用(&U)");
    HideDlgItem(*this, kDpiList);
    HideDlgItem(*this, kDpiLabel);
    HideDlgItem(*this, kShrinkCheck);
    // The lower controls move up by the space of the hidden ones, and the window loses the same
    // height, so the bottom margin is kept. A list 20 units high gives floor(52.0) = 52.
    const long dy = static_cast<long>(std::floor(2.6 * GetDlgItemHeight(*this, kDpiList)));
    for (int id : {kPageChangeCheck, IDOK, IDCANCEL, kHelpButton}) MoveDlgItemByY(*this, id, -dy);
    ResizeWindowVert(*this, 0, -dy);
    SetDlgItemTextBstr(*this, IDOK, u"挿入実行(&G)");
    SetDlgButtonCheck(*this, kPageChangeCheck, pageChange_);
  } else {
    for (std::int64_t code = 1; code <= 6; ++code) AddComboString(*this, kDpiList, DpiItemText(code));
    SetComboCurSel(*this, kDpiList, IndexOrNone(dpiCode_ - 1));
    SetDlgButtonCheck(*this, kShrinkCheck, shrink_);
    SetDlgButtonCheck(*this, kPageChangeCheck, pageChange_);
  }

  // A disabled edit cannot take the keyboard focus, so the field is selected and focused only when
  // the header has a number.
  if (GetDlgItem(kNumberEdit)->enabled) {
    SelectAllDlgItem(*this, kNumberEdit);
    SetFocusDlgItem(*this, kNumberEdit);
  }
  // In Win32, false from dialog initialization tells the dialog manager to leave the focus where
  // the handler put it.
  return false;
}

// Index 2 means code 3 in normal mode but code 4 in text-box mode. A text-box dialog opened with
// code 3 therefore returns 4 after OK, even if the user changes nothing.
std::int64_t CFigPaste::GetHeaderCodeFromCombo() {
  const int index = GetComboCurSel(*this, kHeaderList);
  if (index < 0) {
    headerCode_ = 1;
  } else if (!textBoxMode_) {
    headerCode_ = index + 1;
  } else {
    headerCode_ = index < static_cast<int>(kTextBoxCodes.size())
                      ? kTextBoxCodes[static_cast<std::size_t>(index)]
                      : 1;
  }
  return headerCode_;
}

void CFigPaste::EnableNumber(bool enable) {
  EnableDlgItem(*this, kNumberEdit, enable);
  EnableDlgItem(*this, kNumberLabel, enable);
}

void CFigPaste::OnCommand(int id, int notifyCode) {
  if (id == kHeaderList && notifyCode == CBN_SELCHANGE) {
    // The header code is read first because it decides whether the number field is usable. The
    // typed number stays in the edit while it is disabled.
    EnableNumber(TakesNumber(GetHeaderCodeFromCombo()));
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CFigPaste::OnOK() {
  GetHeaderCodeFromCombo();
  number_ = GetDlgItemTextBstr(*this, kNumberEdit);
  pageChange_ = IsDlgItemChecked(*this, kPageChangeCheck);
  const int dpiIndex = GetComboCurSel(*this, kDpiList);
  // In text-box mode the resolution list was never filled, so it has no selection and the code
  // becomes 1, whatever SetValues stored.
  dpiCode_ = dpiIndex < 0 ? 1 : dpiIndex + 1;
  shrink_ = IsDlgItemChecked(*this, kShrinkCheck);
  result_ = 1;
  EndDialog(IDOK);
}

void CFigPaste::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CFigPaste::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
