/*
 * Types the largest claim or figure heading number of the whole text at the caret, or reports in
 * the status bar that there is none. The kind selects the command name, the field shown in
 * messages and the search function.
 */
#include "claims/commands/InputMaxClaimFigNumber.h"

#include <string>

#include "claims/HeadingNumbers.h"
#include "claims/blocks/ClaimFigHeadings.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/strings/Numbers.h"
#include "services/typing/ChoiceTyping.h"

void InputMaxClaimFigNumber(KernelApi& k, std::int64_t kind) {
  if (kind != kClaimKind && kind != kFigKind) return;
  const bool claims = kind == kClaimKind;
  const std::u16string command = claims ? u"cc" : u"fc";
  const std::u16string field = claims ? u"【請求項○】" : u"【図○】";
  const std::u16string whole = k.GetWholeText();
  const std::int64_t number = claims ? MaxClaimHeadingNumber(whole) : MaxFigHeadingNumber(whole);
  // Heading numbers start at 1, so a smaller result means that no heading was found.
  if (number < 1) {
    SetStatusBar(k, LoadMessage(122, command, field));
    return;
  }
  const std::u16string text = IntToZenStr(number);
  TypeWithTemplate(k, text, MessageTemplateList(116, 117, {command, text, field}));
}
