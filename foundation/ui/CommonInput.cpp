/*
 * Runs a modal box that asks for one line of text and fits its layout to the prompt and font on
 * opening. The setters only store values, so they must run before DoModal; OnInitDialog then
 * copies them into the controls. OnOK writes the field back over the default text, so a second run
 * starts from the typed text unless SetTexts is called again.
 */
#include "foundation/ui/CommonInput.h"

#include "foundation/strings/StringOps.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog63000.h"

namespace {
constexpr int kInput = 63001;
constexpr int kPrompt = 63002;
constexpr int kOption = 63003;
}  // namespace

const platform::DialogTemplate& CCommonInput::GetDialogTemplate() { return DialogTemplate63000(); }

void CCommonInput::SetTexts(std::u16string_view prompt, std::u16string_view caption,
                            std::u16string_view defaultText, bool selectAll, bool imeAllowed) {
  prompt_.assign(prompt);
  caption_.assign(caption);
  text_.assign(defaultText);
  selectAll_ = selectAll;
  imeAllowed_ = imeAllowed;
}

void CCommonInput::SetOptionButton(std::u16string_view caption, std::u16string_view presetText) {
  optionShown_ = true;
  optionCaption_.assign(caption);
  optionPreset_.assign(presetText);
}

void CCommonInput::SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
  helpFile_.assign(helpFile);
  topic_ = topicId;
}

void CCommonInput::DoModal() { platform::DialogWindow::DoModal(nullptr); }

bool CCommonInput::OnInitDialog() {
  // The font must be set before the lines are counted, because it decides where the prompt wraps.
  SetDlgItemUiFont(*this, kPrompt, textSize_);
  std::u16string prompt = prompt_;
  // Folding every break to CR first keeps a CR LF from becoming two breaks: "a\r\nb\nc" turns into
  // "a\rb\rc", then into "a\r\nb\r\nc".
  ReplaceAll(prompt, u"\r\n", u"\r");
  ReplaceAll(prompt, u"\n", u"\r");
  ReplaceAll(prompt, u"\r", u"\r\n");
  SetDlgItemTextBstr(*this, kPrompt, prompt);

  const int p = PointsToPixels(textSize_, LogPixelsY());
  const long n = GetEditLineCount(*this, kPrompt);
  // The height the prompt still lacks: 3 lines of 20 pixels plus 5, less a client height of 25,
  // give 40. It is negative when the prompt needs less, and the controls below then move up.
  const long h = n * p + 5 - GetDlgItemClientHeight(*this, kPrompt);
  ResizeDlgItemVert(*this, kPrompt, 0, h);

  SetDlgItemUiFont(*this, kInput, textSize_);
  SetDlgItemTextBstr(*this, kInput, text_);
  const long grow = p + 5 - GetDlgItemClientHeight(*this, kInput);
  ResizeDlgItemVert(*this, kInput, h, h + grow);
  long g = h + grow;

  if (!imeAllowed_) DisableImeDlgItem(*this, kInput);
  LimitTextDlgItem(*this, kInput, static_cast<int>(kMaxLength));
  SetFocusDlgItem(*this, kInput);
  if (selectAll_) SelectAllDlgItem(*this, kInput);
  else CaretToEndDlgItem(*this, kInput);

  long rowMove = g;
  if (optionShown_) {
    SetDlgItemTextBstr(*this, kOption, optionCaption_);
    MoveDlgItemByY(*this, kOption, g);
    rowMove += GetDlgItemHeight(*this, kOption) + 30;
  } else {
    HideDlgItem(*this, kOption);
  }
  for (int id : {IDOK, IDCANCEL, kHelpButton}) MoveDlgItemByY(*this, id, rowMove);
  ResizeWindowVert(*this, 0, rowMove);

  SetWindowTextBstr(*this, caption_);
  CenterWindow();
  return false;  // the input field has the focus
}

void CCommonInput::OnCommand(int id, int notifyCode) {
  if (id == kOption && notifyCode == BN_CLICKED) {
    SetDlgItemTextBstr(*this, kInput, optionPreset_);
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CCommonInput::OnOK() {
  text_ = GetDlgItemTextBstr(*this, kInput);
  result_ = 1;
  EndDialog(IDOK);
}

// Leaves text_ alone, so GetText still gives the text the box opened with.
void CCommonInput::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CCommonInput::OnHelp() { ShowHelpTopic(helpFile_, topic_); }

bool CCommonInput::OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) {
  if (ctrlId == kInput && mods.ctrl && (vk == 'A' || vk == 'a')) {
    SelectAllDlgItem(*this, kInput);
    return true;
  }
  return false;
}
