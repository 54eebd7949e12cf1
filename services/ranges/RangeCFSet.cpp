/*
 * Runs a modal dialog that collects one range text and hands it back unparsed. The setters store
 * the texts, history and help topic in members, which OnInitDialog copies into the controls, so
 * they must be called before DoModal. OnOK copies the field back into the same member that
 * supplied the initial text, and the result tells the caller whether that happened.
 */
#include "services/ranges/RangeCFSet.h"

#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog225.h"

const platform::DialogTemplate& CRangeCFSet::GetDialogTemplate() { return DialogTemplate225(); }

void CRangeCFSet::SetTexts(std::u16string_view caption, std::u16string_view prompt,
                           std::u16string_view okText) {
  caption_.assign(caption);
  prompt_.assign(prompt);
  okText_.assign(okText);
}

void CRangeCFSet::SetHelp(std::u16string_view helpFile, std::int64_t topic) {
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CRangeCFSet::SetUse(const RangeCFSetUse& use, std::u16string_view helpFile) {
  SetTexts(use.Caption, use.Prompt, use.OkText);
  SetHelp(helpFile, use.HelpTopic);
}

bool CRangeCFSet::OnInitDialog() {
  // A second run of the same object must not start with the 1 left by an earlier OK.
  result_ = 0;
  SetWindowTextBstr(*this, caption_);
  SetDlgItemTextBstr(*this, kRangeText, text_);
  SetDlgItemTextBstr(*this, kPrompt, prompt_);
  SetDlgItemTextBstr(*this, IDOK, okText_);
  LimitTextComboEdit(*this, kRangeText, kTextLimit);
  SetFocusDlgItem(*this, kRangeText);
  DisableImeComboEdit(*this, kRangeText);
  SelectAllDlgItem(*this, kRangeText);
  for (std::int64_t i = 0; i < history_.Count(); ++i) {
    AddComboString(*this, kRangeText, history_.ItemAt(i));
  }
  // Once more with the list filled, so the field the user types in has it off.
  DisableImeComboEdit(*this, kRangeText);
  return false;  // the field has the focus
}

void CRangeCFSet::OnOK() {
  // The field is read before EndDialog, while its window still exists. An empty text is stored as
  // well.
  text_ = GetComboEditText(*this, kRangeText);
  result_ = 1;
  EndDialog(IDOK);
}

void CRangeCFSet::OnCancel() {
  // text_ is not touched, so Text() still gives the text the dialog was opened with.
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CRangeCFSet::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
