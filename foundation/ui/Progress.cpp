/*
 * Passes progress on to a bar and a text line while remembering the last position and text, so
 * that repeated values return early. The bar is looked up on each call and skipped when absent,
 * yet SetPos still stores the position. A real change repaints an existing window within the same
 * call.
 */
#include "foundation/ui/Progress.h"

#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog62000.h"

namespace {
constexpr int kBar = 62001;
constexpr int kText = 62002;
}  // namespace

const platform::DialogTemplate& CProgress::GetDialogTemplate() { return DialogTemplate62000(); }

bool CProgress::OnInitDialog() {
  SetDlgItemUiFont(*this, kText, textSize_);
  CenterWindow();
  SetTopmost(*this);
  return true;
}

void CProgress::SetRange(int low, int high) {
  if (platform::Control* bar = GetDlgItem(kBar)) {
    // Both ends must fit 16 bits: 40000 would be stored as -25536.
    bar->rangeLow = static_cast<std::int16_t>(low);
    bar->rangeHigh = static_cast<std::int16_t>(high);
  }
}

void CProgress::SetPos(std::int64_t pos) {
  if (pos == lastPos_) return;
  if (platform::Control* bar = GetDlgItem(kBar)) {
    // pos + 1 first, then pos: the bar then draws its new length at once
    // instead of animating towards it.
    for (std::int64_t shown : {pos + 1, pos}) {
      bar->pos = static_cast<int>(shown);
      bar->posHistory.push_back(bar->pos);
    }
  }
  lastPos_ = pos;
  if (IsWindow()) UpdateWindow();
}

void CProgress::SetText(std::u16string_view text) {
  if (text == text_) return;
  text_.assign(text);
  SetDlgItemTextBstr(*this, kText, text_);
  SetFocusDlgItem(*this, kBar);
  if (IsWindow()) UpdateWindow();
}

void CProgress::ClearText() {
  // Forgetting the stored text lets a following SetText show the same words again.
  text_.clear();
  SetDlgItemTextBstr(*this, kText, u"");
  HideDlgItemCaret(*this, kText);
}

void CProgress::SetNotTopmost() { ::SetNotTopmost(*this); }
