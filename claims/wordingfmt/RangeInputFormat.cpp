// claims/wordingfmt/RangeInputFormat.cpp - dialog 212: parameters, previews, reset.
#include "claims/wordingfmt/RangeInputFormat.h"

#include "claims/wordingfmt/WordingPreviews.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog212.h"

namespace {

// Runs a dialog whose member variables are the working copy of the wording and whose controls are
// the user's view of it. LoadControls copies members to controls and ReadControls copies them
// back; each preview first reads the controls, so the members must be loaded before the first
// preview. The caller sets kind, parameters, defaults and help before DoModal and afterwards takes
// the values only if WasUpdated returns 1.
constexpr int kEditC = CRangeInputFormat::kFirstEdit + 2;
// The edits are numbered in a row from A, so C is 208 + 2 = 210 and G is 208 + 6 = 214.
constexpr int kEditG = CRangeInputFormat::kFirstEdit + 6;
constexpr int kLabelC = 234;
constexpr int kLabelG = 238;

}  // namespace

const platform::DialogTemplate& CRangeInputFormat::GetDialogTemplate() { return DialogTemplate212(); }

void CRangeInputFormat::SetParams(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                                  std::u16string_view d, std::u16string_view e, std::u16string_view f,
                                  std::u16string_view g, std::u16string_view h, std::int64_t aFreq, bool gLastOnly) {
  // The views are copied into owned strings, so the caller's texts need not outlive this call.
  // Controls are not touched; the values appear when OnInitDialog loads them.
  params_ = {std::u16string(a), std::u16string(b), std::u16string(c), std::u16string(d),
             std::u16string(e), std::u16string(f), std::u16string(g), std::u16string(h)};
  aFreq_ = aFreq;
  gLastOnly_ = gLastOnly;
}

void CRangeInputFormat::SetDefaults(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                                    std::u16string_view d, std::u16string_view e, std::u16string_view f,
                                    std::u16string_view g, std::u16string_view h, std::int64_t aFreq,
                                    bool gLastOnly) {
  defaultParams_ = {std::u16string(a), std::u16string(b), std::u16string(c), std::u16string(d),
                    std::u16string(e), std::u16string(f), std::u16string(g), std::u16string(h)};
  defaultAFreq_ = aFreq;
  defaultGLastOnly_ = gLastOnly;
}

void CRangeInputFormat::SetHelp(std::u16string_view helpFile, std::int64_t contextId) {
  helpFile_.assign(helpFile);
  helpContextId_ = contextId;
}

std::u16string CRangeInputFormat::GetParam(std::int64_t n) const {
  // n counts from 1 and the array from 0, so GetParam(3) reads params_[2]. The test must come
  // before the cast, where n = 0 would turn into a huge index.
  if (n < 1 || n > 8) return u"内部エラーです。prmNumを1〜8までの間で指定してください。";
  return params_[static_cast<std::size_t>(n - 1)];
}

bool CRangeInputFormat::OnInitDialog() {
  // Clears the result of an earlier opening of the same object.
  updated_ = 0;
  SetDlgButtonCheck(*this, kLegend, true);  // on at every opening
  for (int i = 0; i < 8; ++i) LimitTextDlgItem(*this, kFirstEdit + i, kParamLimit);
  if (IsFigures()) {
    // Disabled edits are still filled and read back, so the figure kind returns C and G with the
    // values it was given unless the user resets.
    for (const int id : {kEditC, kEditG, kGLastOnly, kLabelC, kLabelG}) EnableDlgItem(*this, id, false);
    SetWindowTextBstr(*this, u"varnoke 図面参照表現フォーマットの編集");
  }
  LoadControls();
  SetFocusDlgItem(*this, kFirstEdit);
  // Must follow LoadControls: it reads the controls into the members first and would otherwise
  // overwrite the parameters with what the unfilled controls hold.
  UpdatePreview();
  return false;  // edit A has the focus
}

void CRangeInputFormat::LoadControls() {
  for (int i = 0; i < 8; ++i) SetDlgItemTextBstr(*this, kFirstEdit + i, params_[static_cast<std::size_t>(i)]);
  // Each on its own: a stored frequency outside 1..3 leaves all three clear.
  SetDlgButtonCheck(*this, kFreqHigh, aFreq_ == 1);
  SetDlgButtonCheck(*this, kFreqMedium, aFreq_ == 2);
  SetDlgButtonCheck(*this, kFreqLow, aFreq_ == 3);
  SetDlgButtonCheck(*this, kGLastOnly, gLastOnly_);
}

void CRangeInputFormat::ReadControls() {
  for (int i = 0; i < 8; ++i) params_[static_cast<std::size_t>(i)] = GetDlgItemTextBstr(*this, kFirstEdit + i);
  // No radio checked keeps the frequency as stored.
  if (IsDlgItemChecked(*this, kFreqHigh)) aFreq_ = 1;
  else if (IsDlgItemChecked(*this, kFreqMedium)) aFreq_ = 2;
  else if (IsDlgItemChecked(*this, kFreqLow)) aFreq_ = 3;
  gLastOnly_ = IsDlgItemChecked(*this, kGLastOnly);
}

// Besides drawing the samples, this takes the current controls into the members, even if the user
// cancels later.
void CRangeInputFormat::UpdatePreview() {
  ReadControls();
  DependencyWordingSettings s;
  s.A = params_[0];
  s.B = params_[1];
  s.C = params_[2];
  s.D = params_[3];
  s.E = params_[4];
  s.F = params_[5];
  s.G = params_[6];
  s.H = params_[7];
  s.AFreq = aFreq_;
  s.GLastOnly = gLastOnly_;
  // The legend check is read straight from its control because it affects the samples only and is
  // no part of the settings.
  const auto shown = WordingPreviews(IsFigures() ? WordingKind::Figures : WordingKind::Claims, s,
                                     IsDlgItemChecked(*this, kLegend));
  for (std::size_t i = 0; i < kPreviews.size(); ++i) SetDlgItemTextBstr(*this, kPreviews[i], shown[i]);
}

void CRangeInputFormat::OnResetDefaults() {
  CCustomMessageBox ask;
  ask.SetHelpFile(helpFile_);
  if (ask.Show(u"初期状態に戻すと、今までの変更内容は失われます。本当に初期状態に戻しますか？", u"確認",
               MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The members are set first and then shown; in the other order UpdatePreview would read the old
  // texts back over the defaults. updated_ stays as it is, so the defaults count for the caller
  // only after OnOK.
  params_ = defaultParams_;
  aFreq_ = defaultAFreq_;
  gLastOnly_ = defaultGLastOnly_;
  LoadControls();
  SetFocusDlgItem(*this, kFirstEdit);
  UpdatePreview();
  CCustomMessageBox tell;
  tell.SetHelpFile(helpFile_);
  tell.Show(u"初期状態に戻しました。初期状態を確定させるには、[更新して閉じる]をクリックして下さい。",
            u"従属表現フォーマット", MB_OK | MB_ICONEXCLAMATION);
}

void CRangeInputFormat::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED) {
    switch (id) {
      case kRefresh:
      case kLegend:
      case kGLastOnly:
      case kFreqHigh:
      case kFreqMedium:
      case kFreqLow: UpdatePreview(); return;
      case kReset: OnResetDefaults(); return;
      default: break;
    }
  }
  // Clicks handled above have returned by now; all other commands go on to the base class.
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CRangeInputFormat::OnOK() {
  // Typing does not refresh the preview, so the members may lag behind the edits. They are read
  // here while the window still exists.
  ReadControls();
  updated_ = 1;
  EndDialog(0);
}

void CRangeInputFormat::OnCancel() {
  // The members keep what the last preview read; only this 0 tells the caller to ignore them.
  updated_ = 0;
  EndDialog(0);
}

void CRangeInputFormat::OnHelp() { ShowHelpTopic(helpFile_, helpContextId_); }
