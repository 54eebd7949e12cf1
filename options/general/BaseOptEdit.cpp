// options/general/BaseOptEdit.cpp - dialog 228: filling, the font-size checks, confirming.
#include "options/general/BaseOptEdit.h"

#include <optional>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "options/general/BaseOptions.h"
#include "resources/dialogs/Dialog228.h"

namespace {

// Fills dialog 228 from the members that SetValues stored and puts the user's choices back into
// the same members, which the caller reads after DoModal when Result is 1. The font size is tested
// at two moments: ClampFontSize repairs a number when the edit loses the focus, and TakeValues
// decides whether OK may close the dialog. OK needs its own test because Enter can confirm while
// the focus is still in the font size field.
constexpr char16_t kCaption[] = u"基本オプション";

// Replaces every "{@}", since the messages of ClampFontSize carry the mark twice: with the bound 9
// both the limit and the value now set read 9.
std::u16string WithBound(std::u16string text, std::int64_t bound) {
  ReplaceAll(text, u"{@}", IntToStr(bound));
  return text;
}

}  // namespace

const platform::DialogTemplate& CBaseOptEdit::GetDialogTemplate() { return DialogTemplate228(); }

void CBaseOptEdit::SetValues(std::int64_t mode, std::u16string_view accessKeys,
                             std::u16string_view groupPositions, std::int64_t fontSize) {
  Mode = mode;
  AccessKeys = accessKeys;
  GroupPositions = groupPositions;
  FontSize = fontSize;
}

bool CBaseOptEdit::OnInitDialog() {
  LimitTextDlgItem(*this, kAccessKeys, 35);
  LimitTextDlgItem(*this, kGroupPositions, 35);
  SetDlgItemTextBstr(*this, kAccessKeys, AccessKeys);
  SetDlgItemTextBstr(*this, kGroupPositions, GroupPositions);
  DisableImeDlgItem(*this, kAccessKeys);
  DisableImeDlgItem(*this, kGroupPositions);
  // A stored mode without a button of its own selects none.
  SetDlgButtonCheck(*this, kModeAll, Mode == 1);
  SetDlgButtonCheck(*this, kModeWarnings, Mode == 2);
  SetDlgButtonCheck(*this, kModeNone, Mode == 3);
  // Three characters leave room for numbers outside the range, such as 100 or -5, so the limit
  // does not replace the range checks.
  LimitTextDlgItem(*this, kFontSize, 3);
  SetDlgItemTextBstr(*this, kFontSize, IntToStrSigned(FontSize));
  SetUpDownRange(*this, kFontSizeUpDown, static_cast<int>(kCmdWindowFontSizeMin),
                 static_cast<int>(kCmdWindowFontSizeMax));
  return true;
}

void CBaseOptEdit::OnCommand(int id, int notifyCode) {
  const bool modeButton = id == kModeAll || id == kModeWarnings || id == kModeNone;
  // The double-click goes through OnOK and so through TakeValues: a bad font size keeps the dialog
  // open here too.
  if (modeButton && notifyCode == kDoubleClicked) {
    OnOK();
    return;
  }
  if (id == kFontSize && notifyCode == EN_KILLFOCUS) {
    ClampFontSize();
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

// The values are taken while the controls still exist. After a refusal neither Result nor the
// dialog's state changes, so the user can correct the field and try again.
void CBaseOptEdit::OnOK() {
  if (!TakeValues()) return;
  Result = 1;
  EndDialog(IDOK);
}

void CBaseOptEdit::OnCancel() {
  Result = 0;
  EndDialog(IDCANCEL);
}

void CBaseOptEdit::OnHelp() { ShowHelpTopic(HelpFile, HelpTopic); }

void CBaseOptEdit::ClampFontSize() {
  const std::u16string text = GetDlgItemTextBstr(*this, kFontSize);
  // Text that is no integer has no nearest bound, so it stays in the field without a message until
  // TakeValues refuses it on OK.
  if (!IsIntegerText(text, true)) return;
  const std::int64_t n = StrToInt64Signed(text, 0);
  std::u16string message;
  std::int64_t bound = 0;
  if (n < kCmdWindowFontSizeMin) {
    bound = kCmdWindowFontSizeMin;
    message = u"フォントサイズには、{@}以上の値を入力する必要があります。\r値は{@}に設定されました。";
  } else if (n > kCmdWindowFontSizeMax) {
    bound = kCmdWindowFontSizeMax;
    message = u"フォントサイズには、{@}以下の値を入力する必要があります。\r値は{@}に設定されました。";
  } else {
    return;
  }
  // The field is corrected before the message opens, because the message says that the value has
  // been set: 5 has become 9, or 45 has become 30.
  SetDlgItemTextBstr(*this, kFontSize, IntToStr(bound));
  std::optional<CCustomMessageBox> box;
  MakeDialogMessageBox(HelpFile, box).Show(WithBound(message, bound), kCaption, MB_ICONINFORMATION);
}

// The mode and both texts are taken before the font size is checked, so a refused OK has already
// changed these members; Result is what tells a caller whether to use them.
bool CBaseOptEdit::TakeValues() {
  if (IsDlgItemChecked(*this, kModeAll)) Mode = 1;
  else if (IsDlgItemChecked(*this, kModeWarnings)) Mode = 2;
  else if (IsDlgItemChecked(*this, kModeNone)) Mode = 3;
  AccessKeys = GetDlgItemTextBstr(*this, kAccessKeys);
  GroupPositions = GetDlgItemTextBstr(*this, kGroupPositions);

  const std::u16string text = GetDlgItemTextBstr(*this, kFontSize);
  std::u16string warning;
  if (!IsIntegerText(text, true)) {
    warning = u"フォントサイズには、数値を入力してください。";
  } else {
    const std::int64_t n = StrToInt64Signed(text, 0);
    if (n < kCmdWindowFontSizeMin) {
      warning = WithBound(u"フォントサイズには、{@}以上の値を入力してください。", kCmdWindowFontSizeMin);
    } else if (n > kCmdWindowFontSizeMax) {
      warning = WithBound(u"フォントサイズには、{@}以下の値を入力してください。", kCmdWindowFontSizeMax);
    } else {
      // The one place where the typed size is taken: after a refusal FontSize still holds the
      // previous number.
      FontSize = n;
      return true;
    }
  }
  std::optional<CCustomMessageBox> box;
  MakeDialogMessageBox(HelpFile, box).Show(warning, kCaption, MB_ICONWARNING);
  SelectAllDlgItem(*this, kFontSize);
  SetFocusDlgItem(*this, kFontSize);
  return false;
}
