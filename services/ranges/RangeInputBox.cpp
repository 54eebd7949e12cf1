/*
 * Repeats an input box until its text parses as a number range or the user gives up. Each round
 * carries the last typed text and the selection flag over to the next, and the parsed range stays
 * in the object for GetRange.
 */
#include "services/ranges/RangeInputBox.h"

#include "foundation/ui/CommonInput.h"
#include "foundation/ui/CustomMessageBox.h"

void RangeInputBox::SetHelp(std::u16string_view helpFile, std::int64_t topic) {
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

bool RangeInputBox::Ask(std::u16string_view prompt, std::u16string_view caption,
                        std::u16string_view defaultText, bool selectAll,
                        std::u16string_view optionCaption, std::u16string_view optionPreset) {
  CCustomMessageBox complaint;
  complaint.SetHelpFile(helpFile_);
  std::u16string current(defaultText);
  for (;;) {
    // Each round builds a new box, so texts, option button and help have to be set again inside
    // the loop.
    CCommonInput input;
    input.SetTexts(prompt, caption, current, selectAll, /*imeAllowed=*/false);
    if (!optionCaption.empty()) input.SetOptionButton(optionCaption, optionPreset);
    input.SetHelp(helpFile_, helpTopic_);
    input.DoModal();
    if (input.GetResult() != 1) return false;
    current = input.GetText();
    // Parsing straight into range_ is possible because a refused text leaves it unchanged, so an
    // earlier confirmed range survives a later cancel.
    if (ParseNumberRanges(range_, current)) return true;
    complaint.DoModal(u"範囲指定の書式に誤りがあります。", caption, MB_ICONEXCLAMATION | MB_OK,
                      helpTopic_);
    selectAll = true;  // the box comes back with the bad text selected
  }
}
