// doctools/numerals/NumReplaceEdit.cpp - dialog 220: opening, the range controls, the edits in step with their up-down controls, OK.
#include "doctools/numerals/NumReplaceEdit.h"

#include <optional>

#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog220.h"

namespace {

// Turns what the user enters in the range dialog into a range, an increment and display options
// for the caller. Each edit change goes through EditChanged, which stores the text, moves the
// paired up-down control when the number is valid, and ends in UpdatePreview, where the preview's
// Ok flag enables or disables OK. Accept then copies the control states into the result fields,
// and End pairs a result value with the closing code. SetParams and SetNumeralMode must be called
// before the dialog runs, because OnInitDialog lays out the controls from their values.
constexpr std::u16string_view kOutRangeItems[] = {u"マークしない", u"グレーでマーク",
                                                  u"グレーでマーク、干渉は赤", u"干渉だけを赤でマーク"};

// Spin ranges and positions at opening.
constexpr int kNumberLow = 1, kNumberHigh = 9999;
constexpr int kIncrementLow = -10000, kIncrementHigh = 10000;

// The value of a from or to text that an up-down control can take.
std::optional<int> RangeNumber(const std::u16string& text) {
  // The length test comes before the conversion, so at most four digits are converted and the
  // value cannot overflow an int. "0" is refused by the range test below.
  if (!IsIntegerText(text, false) || text.size() > 4) return std::nullopt;
  const auto v = static_cast<int>(StrToInt(text));
  if (v < kNumberLow || v > kNumberHigh) return std::nullopt;
  return v;
}

// Zero is a valid result here, so callers must test whether a value is present, not whether it is
// nonzero.
std::optional<int> IncrementNumber(const std::u16string& text) {
  // Six characters are just enough for "-10000".
  if (!IsIntegerText(text, true) || text.size() > 6) return std::nullopt;
  const auto v = static_cast<int>(StrToInt64Signed(text, 0));
  if (v < kIncrementLow || v > kIncrementHigh) return std::nullopt;
  return v;
}

}  // namespace

const platform::DialogTemplate& CNumReplaceEdit::GetDialogTemplate() { return DialogTemplate220(); }

// The highlight and out-of-range values are only proposals for the controls; Accept overwrites
// both.
void CNumReplaceEdit::SetParams(std::u16string_view target, bool highlight, std::int64_t outRangeMode,
                                bool markMode, bool selectionOnly) {
  wording_.Target.assign(target);
  highlight_ = highlight;
  outRangeMode_ = outRangeMode;
  wording_.MarkMode = markMode;
  wording_.SelectionOnly = selectionOnly;
}

std::u16string CNumReplaceEdit::Caption() const {
  std::u16string caption = FormatRangeLabel(u"@1の@3", wording_);
  // In numeral mode the target is left out of the caption, so only the numbered-item use shows its
  // number string here.
  if (!wording_.NumeralMode) caption += u" - " + TargetDisplay(wording_.Target);
  if (wording_.SelectionOnly) caption += u" 〈選択範囲のみ〉";
  return caption;
}

bool CNumReplaceEdit::OnInitDialog() {
  SetDlgButtonCheck(*this, kAllRadio, true);
  SetDlgButtonCheck(*this, kRangeRadio, false);
  for (int id : {kFromEdit, kToEdit, kFromSpin, kToSpin, kOutRangeList, kOutRangeLabel})
    EnableDlgItem(*this, id, false);

  SetUpDownRange(*this, kFromSpin, kNumberLow, kNumberHigh);
  SetUpDownPos(*this, kFromSpin, 1);
  SetUpDownRange(*this, kToSpin, kNumberLow, kNumberHigh);
  SetUpDownPos(*this, kToSpin, 1000);
  SetUpDownRange(*this, kIncrementSpin, kIncrementLow, kIncrementHigh);
  SetUpDownPos(*this, kIncrementSpin, 1);
  SetDlgItemTextBstr(*this, kFromEdit, texts_.From);
  SetDlgItemTextBstr(*this, kToEdit, texts_.To);
  SetDlgItemTextBstr(*this, kIncrementEdit, texts_.Increment);

  SetDlgItemTextBstr(*this, kAllLabel, FormatRangeLabel(u"すべての@1を@2", wording_));
  SetDlgItemTextBstr(*this, kRangeLabel, FormatRangeLabel(u"の範囲の@1だけを@2", wording_));
  SetDlgItemTextBstr(*this, kGroup, FormatRangeLabel(u"@2@1の条件を指定してください ;", wording_));

  // Marking moves no number, so the increment, highlight and out-of-range controls are hidden. The
  // out-of-range list is also left unfilled, which Accept has to allow for.
  if (wording_.MarkMode) {
    for (int id : {kIncrementEdit, kIncrementSpin, kHighlightCheck, kOutRangeList, kOutRangeLabel,
                   kIncrementLabel})
      HideDlgItem(*this, id);
    ResizeDlgItemVert(*this, kPreview, 0, 2 * GetDlgItemHeight(*this, kIncrementSpin));
    SetDlgItemTextBstr(*this, IDOK, u"マークする(&M)");
  } else {
    SetDlgButtonCheck(*this, kHighlightCheck, highlight_);
    for (std::u16string_view item : kOutRangeItems) AddComboString(*this, kOutRangeList, item);
    // The mode is the list index itself, so the order of kOutRangeItems is part of its meaning:
    // reordering the items would change what modes 0 to 3 say.
    SetComboCurSel(*this, kOutRangeList, static_cast<int>(outRangeMode_));
  }

  if (wording_.NumeralMode) {
    // Without the Back button the remaining three move left by half its width: a width of 80 gives
    // a shift of 40.
    const long shift = GetDlgItemWidth(*this, kBackButton) / 2;
    HideDlgItem(*this, kBackButton);
    for (int id : {IDOK, IDCANCEL, kHelpButton}) MoveDlgItemByX(*this, id, -shift);
  }

  SetWindowTextBstr(*this, Caption());

  for (int id : {kFromEdit, kToEdit, kIncrementEdit}) DisableImeDlgItem(*this, id);
  LimitTextDlgItem(*this, kFromEdit, 4);
  LimitTextDlgItem(*this, kToEdit, 4);
  LimitTextDlgItem(*this, kIncrementEdit, 5);

  UpdatePreview(true);
  return true;
}

// Both radio buttons are set explicitly because a click on a label also leads here. The range
// controls are disabled but keep their values, so from and to are meaningful only when "all" is
// off.
void CNumReplaceEdit::ChooseAllNumbers(bool all) {
  SetDlgButtonCheck(*this, kAllRadio, all);
  SetDlgButtonCheck(*this, kRangeRadio, !all);
  for (int id : {kFromEdit, kToEdit, kFromSpin, kToSpin, kOutRangeList, kOutRangeLabel})
    EnableDlgItem(*this, id, !all);
  if (all) {
    CaretToStartDlgItem(*this, kFromEdit);
    CaretToStartDlgItem(*this, kToEdit);
  }
  // Must follow the radio changes, since the preview reads its all-or-range choice from kAllRadio.
  UpdatePreview(false);
}

// Invalid text is stored but leaves the up-down control at its last valid position. If from goes
// from "5" to "0", texts_.From becomes "0" while the control stays at 5; the preview judges the
// text, not the position.
void CNumReplaceEdit::EditChanged(int editId) {
  const std::u16string text = GetDlgItemTextBstr(*this, editId);
  if (editId == kFromEdit) {
    texts_.From = text;
    if (const auto v = RangeNumber(text)) SetUpDownPos(*this, kFromSpin, *v);
  } else if (editId == kToEdit) {
    texts_.To = text;
    if (const auto v = RangeNumber(text)) SetUpDownPos(*this, kToSpin, *v);
  } else {
    texts_.Increment = text;
    if (const auto v = IncrementNumber(text)) SetUpDownPos(*this, kIncrementSpin, *v);
  }
  UpdatePreview(false);
}

// The field just left wins and the other one follows: leaving from at 12 with to at 5 sets to to
// 12. This waits for the focus change because typing 25 into to passes through 2, which would
// already pull a from of 10 down.
void CNumReplaceEdit::EditLeft(int editId) {
  EditChanged(editId);
  // Once the user leaves a field, from does not exceed to.
  if (editId == kFromEdit) {
    const auto from = RangeNumber(texts_.From);
    if (from && IsIntegerText(texts_.To, false) && StrToInt(texts_.To) < *from)
      SetSpinWithBuddy(kToSpin, kToEdit, *from);
  } else if (editId == kToEdit) {
    const auto to = RangeNumber(texts_.To);
    if (to && IsIntegerText(texts_.From, false) && StrToInt(texts_.From) > *to)
      SetSpinWithBuddy(kFromSpin, kFromEdit, *to);
  }
}

void CNumReplaceEdit::SetSpinWithBuddy(int spinId, int editId, int position) {
  SetUpDownPos(*this, spinId, position);
  // The position is read back from the control, so the edit shows what the control accepted, not
  // what was asked for.
  SetDlgItemTextBstr(*this, editId, IntToStr(GetUpDownPos(*this, spinId)));
  EditChanged(editId);
}

// OnInitDialog passes true to build the first preview from texts_ as it stands; later calls reread
// all three edits.
void CNumReplaceEdit::UpdatePreview(bool fromStoredTexts) {
  if (!fromStoredTexts) {
    texts_.From = GetDlgItemTextBstr(*this, kFromEdit);
    texts_.To = GetDlgItemTextBstr(*this, kToEdit);
    texts_.Increment = GetDlgItemTextBstr(*this, kIncrementEdit);
  }
  texts_.AllNumbers = IsDlgItemChecked(*this, kAllRadio);
  const RangePreview preview = BuildRangePreview(wording_, texts_);
  SetDlgItemTextBstr(*this, kPreview, preview.Text);
  EnableDlgItem(*this, IDOK, preview.Ok);
}

// The result fields are filled before the confirmation, so after a No they already hold the
// refused values. Callers must check GetResult first.
void CNumReplaceEdit::Accept() {
  from_ = GetUpDownPos(*this, kFromSpin);
  to_ = GetUpDownPos(*this, kToSpin);
  // Only the increment can be negative, so only its position needs the signed conversion.
  increment_ = SignedUpDownPosition(GetUpDownPos(*this, kIncrementSpin));
  allNumbers_ = IsDlgItemChecked(*this, kAllRadio);
  highlight_ = IsDlgItemChecked(*this, kHighlightCheck);
  const int selected = GetComboCurSel(*this, kOutRangeList);
  // No selection gives a negative index, as with the unfilled list in marking; it becomes mode 0.
  outRangeMode_ = selected < 0 ? 0 : selected;

  if (wording_.MarkMode) {
    // The hidden increment control still stands at 1 from opening, so these values are forced
    // instead of read.
    highlight_ = true;
    increment_ = 0;
    End(1, IDOK);
    return;
  }
  const std::u16string question =
      BuildReplaceConfirmation(wording_, RangeChoice{allNumbers_, from_, to_, increment_});
  std::optional<CCustomMessageBox> storage;
  // No is the default button, so pressing Enter by reflex does not start the replacement.
  const int answer = MakeDialogMessageBox(helpFile_, storage)
                         .Show(question, u"置換えの確認", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
  if (answer == IDYES) End(1, IDOK);
}

void CNumReplaceEdit::End(std::int64_t result, int code) {
  result_ = result;
  EndDialog(code);
}

void CNumReplaceEdit::OnCommand(int id, int notifyCode) {
  switch (id) {
    case kAllRadio:
    case kRangeRadio:
      if (notifyCode == BN_CLICKED) ChooseAllNumbers(id == kAllRadio);
      return;
    case kAllLabel:
    case kFromLabel:
    case kRangeLabel:
      // The from label and the range label both choose the range; only kAllLabel chooses all
      // numbers.
      if (notifyCode == STN_CLICKED) ChooseAllNumbers(id == kAllLabel);
      return;
    case kFromEdit:
    case kToEdit:
    case kIncrementEdit:
      if (notifyCode == EN_CHANGE) EditChanged(id);
      if (notifyCode == EN_KILLFOCUS) EditLeft(id);
      return;
    case kBackButton:
      if (notifyCode == BN_CLICKED) End(2, kBackButton);
      return;
    default:
      CHelpDialogImpl::OnCommand(id, notifyCode);
  }
}

void CNumReplaceEdit::OnOK() { Accept(); }

void CNumReplaceEdit::OnCancel() { End(0, IDCANCEL); }

void CNumReplaceEdit::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }

void RunNumReplaceEdit(CNumReplaceEdit& dialog) { dialog.DoModal(); }
