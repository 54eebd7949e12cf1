// figures/dialogs/FigPasteSeriesDialog.cpp - dialog 260: controls, summary, OK.
#include "figures/dialogs/FigPasteSeriesDialog.h"

#include "figures/dialogs/PasteDialogItems.h"
#include "figures/dialogs/SeriesSummary.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog260.h"

namespace {

// Position + 1 is the order code that UpdateSummary tests: 1 sorts by number, 2 by file name.
constexpr std::u16string_view kOrderItems[] = {u"ファイルから生成した番号順", u"ファイル名順"};

std::int64_t InRangeOr1(std::int64_t code, std::int64_t last) {
  // With last = 8, codes 0 and 9 both become 1, while 8 is kept.
  return code >= 1 && code <= last ? code : 1;
}

/// The selected index + 1 of a list, 1 without a selection.
std::int64_t CodeOfList(const platform::DialogWindow& dlg, int id) {
  const int index = GetComboCurSel(dlg, id);
  return index < 0 ? 1 : index + 1;
}

}  // namespace

const platform::DialogTemplate& CFigPasteSeries::GetDialogTemplate() {
  return DialogTemplate260();
}

// These flags change meaning as the dialog runs: they start as the kinds present in the folder,
// then follow the check boxes and end as the kinds chosen.
void CFigPasteSeries::SetKindsPresent(bool png, bool gif, bool bmp, bool jpg) {
  png_ = png;
  gif_ = gif;
  bmp_ = bmp;
  jpg_ = jpg;
}

ImagePasteSettings CFigPasteSeries::GetSettings() const {
  ImagePasteSettings s;
  s.Series = true;
  s.HeaderCode = headerCode_;
  s.OrderCode = orderCode_;
  s.NumCode = numberMode_;
  s.StartNumber = startNumber_;
  // HTML mode overrides the fields here too, so stored paste settings given through the setters
  // cannot leak into the result even if the dialog has not run.
  s.PageChange = htmlMode_ ? false : pageChange_;
  s.DpiCode = htmlMode_ ? 1 : dpiCode_;
  s.DpiPctReduce = htmlMode_ ? false : shrink_;
  s.Png = png_;
  s.Gif = gif_;
  s.Bmp = bmp_;
  s.Jpg = jpg_;
  return s;
}

bool CFigPasteSeries::OnInitDialog() {
  // A stored code that no control can show would make the summary describe
  // something other than what OK returns.
  if (!headerLocked_) headerCode_ = InRangeOr1(headerCode_, 8);
  orderCode_ = InRangeOr1(orderCode_, 2);
  numberMode_ = InRangeOr1(numberMode_, 3);
  dpiCode_ = InRangeOr1(dpiCode_, 6);

  SetWindowTextBstr(*this, htmlMode_ ? u"イメージの連続貼付けの設定(Html作成)"
                                     : u"イメージの連続貼付けの設定");
  for (std::int64_t code = 1; code <= 8; ++code)
    AddComboString(*this, kHeaderList, HeaderItemText(code));
  // A locked header skips the range check above and is shown as the caller gave it. Its list is
  // filled but gets no selection, which is why OnOK must not read the list in this case.
  if (headerLocked_) {
    HideDlgItem(*this, kHeaderList);
    SetDlgItemTextBstr(*this, kLockedHeader, HeaderItemText(headerCode_));
  } else {
    HideDlgItem(*this, kLockedHeader);
    SetComboCurSel(*this, kHeaderList, static_cast<int>(headerCode_ - 1));
  }

  for (std::u16string_view item : kOrderItems) AddComboString(*this, kOrderList, item);
  SetComboCurSel(*this, kOrderList, static_cast<int>(orderCode_ - 1));

  if (numberChoiceLimited_) {
    HideDlgItem(*this, kBlankRadio);
    // Mode 3 has lost its radio button, so it falls back to 1 before the radios are set. Otherwise
    // no visible radio would be checked.
    if (numberMode_ == 3) numberMode_ = 1;
    HideDlgItem(*this, kStartLabel);
    HideDlgItem(*this, kStartEdit);
    HideDlgItem(*this, kStartUpDown);
  }
  // numberMode_ is 1, 2 or 3 by now, so exactly one of the three radios ends up checked.
  SetDlgButtonCheck(*this, kFromNameRadio, numberMode_ == 1);
  SetDlgButtonCheck(*this, kSerialRadio, numberMode_ == 2);
  SetDlgButtonCheck(*this, kBlankRadio, numberMode_ == 3);

  // The range comes before the position because an up-down control keeps its position within its
  // range. The upper end, 999, agrees with the limit of three characters on the edit.
  SetUpDownRange(*this, kStartUpDown, 1, 999);
  // The start number opens at 1 on each run. When the start controls are hidden, this value
  // remains in the edit and serial numbering begins at 1.
  SetUpDownPos(*this, kStartUpDown, 1);
  // The up-down control writes its position into its buddy edit.
  SetDlgItemTextBstr(*this, kStartEdit, IntToStr(GetUpDownPos(*this, kStartUpDown)));
  LimitTextDlgItem(*this, kStartEdit, 3);
  DisableImeDlgItem(*this, kStartEdit);
  EnableNumberControls();

  const struct {
    int id;
    bool present;
  } kinds[] = {{kPngCheck, png_}, {kGifCheck, gif_}, {kBmpCheck, bmp_}, {kJpgCheck, jpg_}};
  // A kind missing from the folder is both unticked and disabled, so the later reads of its check
  // box give false.
  for (const auto& k : kinds) {
    SetDlgButtonCheck(*this, k.id, k.present);
    EnableDlgItem(*this, k.id, k.present);
  }

  if (htmlMode_) {
    for (int id : {kDpiList, kDpiGroup, kShrinkCheck, kPageChangeCheck}) HideDlgItem(*this, id);
  } else {
    for (std::int64_t code = 1; code <= 6; ++code) AddComboString(*this, kDpiList, DpiItemText(code));
    SetComboCurSel(*this, kDpiList, static_cast<int>(dpiCode_ - 1));
    SetDlgButtonCheck(*this, kShrinkCheck, shrink_);
    SetDlgButtonCheck(*this, kPageChangeCheck, pageChange_);
  }

  // This comes last because it reads the start edit filled above, and it also sets the first
  // enabled state of OK.
  UpdateSummary();
  return true;
}

// The start controls need a numbered header and mode 2 together. A header without a number only
// disables the radios; numberMode_ is kept, so returning to a numbered header brings the earlier
// choice back.
void CFigPasteSeries::EnableNumberControls() {
  const bool numbered = IsNumberedHeader(headerCode_);
  for (int id : {kFromNameRadio, kSerialRadio, kBlankRadio}) EnableDlgItem(*this, id, numbered);
  const bool start = numbered && numberMode_ == 2;
  for (int id : {kStartLabel, kStartEdit, kStartUpDown}) EnableDlgItem(*this, id, start);
}

// Mode 1 is the fallback and its radio is not read, so the result is valid even if no radio is
// checked.
std::int64_t CFigPasteSeries::CheckedNumberMode() const {
  if (IsDlgItemChecked(*this, kSerialRadio)) return 2;
  if (IsDlgItemChecked(*this, kBlankRadio)) return 3;
  return 1;
}

void CFigPasteSeries::OnNumberModeChanged() {
  numberMode_ = CheckedNumberMode();
  // The header is not tested here, since the radios can be clicked only while it is a numbered
  // one.
  const bool start = numberMode_ == 2;
  for (int id : {kStartLabel, kStartEdit, kStartUpDown}) EnableDlgItem(*this, id, start);
  UpdateSummary();
}

void CFigPasteSeries::UpdateSummary() {
  const std::u16string startText = GetDlgItemTextBstr(*this, kStartEdit);
  if (numberMode_ == 2) {
    // The edit matters only in mode 2. Text that is no integer ends the update early: startNumber_
    // keeps its last valid value, the list is not sorted again, and OK stays disabled until a
    // later update succeeds.
    if (!IsIntegerText(startText, false)) {
      SetDlgItemTextBstr(*this, kSummary, kStartNumberError);
      EnableDlgItem(*this, IDOK, false);
      return;
    }
    startNumber_ = StrToInt(startText);
  }
  // The sort works in place on the dialog's own list and must precede BuildSeriesSummary, which
  // receives the list in that order.
  if (orderCode_ == 1) list_.SortByNumber();
  else if (orderCode_ == 2) list_.SortByFileName();

  SeriesSummaryChoice choice;
  choice.headerCode = headerCode_;
  choice.orderCode = orderCode_;
  choice.numberMode = numberMode_;
  choice.startNumber = startNumber_;
  choice.htmlMode = htmlMode_;
  choice.kinds = ImageKinds{png_, gif_, bmp_, jpg_};
  const SeriesSummary summary = BuildSeriesSummary(list_, choice);
  SetDlgItemTextBstr(*this, kSummary, summary.text);
  // This also enables OK again after an earlier error has been corrected.
  EnableDlgItem(*this, IDOK, summary.ok);
}

void CFigPasteSeries::OnCommand(int id, int notifyCode) {
  switch (id) {
    case kHeaderList:
      if (notifyCode != CBN_SELCHANGE) return;
      // The code is stored first because both calls below work from headerCode_: one enables the
      // number controls, the other rebuilds the text.
      headerCode_ = CodeOfList(*this, kHeaderList);
      EnableNumberControls();
      UpdateSummary();
      return;
    case kOrderList:
      if (notifyCode != CBN_SELCHANGE) return;
      orderCode_ = CodeOfList(*this, kOrderList);
      UpdateSummary();
      return;
    case kFromNameRadio:
    case kSerialRadio:
    case kBlankRadio:
      if (notifyCode == BN_CLICKED) OnNumberModeChanged();
      return;
    case kPngCheck:
    case kGifCheck:
    case kBmpCheck:
    case kJpgCheck:
      if (notifyCode != BN_CLICKED) return;
      // All four boxes are read again whichever was clicked, so the flags and the boxes agree
      // before the summary is rebuilt.
      png_ = IsDlgItemChecked(*this, kPngCheck);
      gif_ = IsDlgItemChecked(*this, kGifCheck);
      bmp_ = IsDlgItemChecked(*this, kBmpCheck);
      jpg_ = IsDlgItemChecked(*this, kJpgCheck);
      UpdateSummary();
      return;
    case kStartEdit:
      if (notifyCode == EN_CHANGE) UpdateSummary();
      return;
    default:
      CHelpDialogImpl::OnCommand(id, notifyCode);
  }
}

// The choices are read from the controls once more, so the result does not depend on which change
// notifications arrived before OK.
void CFigPasteSeries::OnOK() {
  if (!headerLocked_) headerCode_ = CodeOfList(*this, kHeaderList);
  orderCode_ = CodeOfList(*this, kOrderList);
  dpiCode_ = htmlMode_ ? 1 : CodeOfList(*this, kDpiList);
  png_ = IsDlgItemChecked(*this, kPngCheck);
  gif_ = IsDlgItemChecked(*this, kGifCheck);
  bmp_ = IsDlgItemChecked(*this, kBmpCheck);
  jpg_ = IsDlgItemChecked(*this, kJpgCheck);
  numberMode_ = CheckedNumberMode();
  if (numberMode_ == 2) {
    const std::u16string typed = GetDlgItemTextBstr(*this, kStartEdit);
    startNumber_ = IsIntegerText(typed, false) ? StrToInt(typed) : 0;
    // A start number of 1 passes without a question, while 5 asks. Text that is no integer counts
    // as 0 and so asks as well.
    if (startNumber_ != 1) {
      CCustomMessageBox box;
      box.SetHelpFile(helpFile_);
      const int answer = box.Show(u"番号が1以外の数（" + typed +
                                      u"）から連続番号を振るように指定されました。本当によろしいですか？",
                                  u"イメージの連続貼付け", MB_YESNO | MB_ICONQUESTION);
      // Any answer but Yes leaves the dialog open with result_ unchanged, so the user can correct
      // the number and press OK again.
      if (answer != IDYES) return;
    }
  }
  // In HTML mode the hidden check boxes are not read and both flags become false.
  shrink_ = !htmlMode_ && IsDlgItemChecked(*this, kShrinkCheck);
  pageChange_ = !htmlMode_ && IsDlgItemChecked(*this, kPageChangeCheck);
  result_ = 1;
  EndDialog(IDOK);
}

void CFigPasteSeries::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CFigPasteSeries::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
