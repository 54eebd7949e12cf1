/*
 * Builds the claims model afresh and turns its one state value into either typed text or a status
 * message. A positive state is the count itself, while -1 and -2 have messages of their own and
 * the remaining values share the last one.
 */
#include "claims/inputs/IndependentClaimCount.h"

#include <string>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "services/typing/ChoiceTyping.h"

void InputIndependentClaimCount(KernelApi& k) {
  constexpr std::u16string_view kCommand = u"cic";
  ClaimsDoc doc;
  InitClaimsDoc(k, doc);
  doc.ParseClaims();
  const std::int64_t state = doc.GetState();
  if (state > 0) {
    const std::u16string count = IntToZenStr(state);
    // The count goes into the message too, in the same full-width form as typed.
    TypeWithTemplate(k, count, MessageTemplateList(150, 117, {kCommand, count}));
  } else if (state == -1) {
    SetStatusBar(k, LoadMessage(122, kCommand, u"【請求項○】"));
  } else if (state == -2) {
    SetStatusBar(k, LoadMessage(152, kCommand, doc.GetDuplicateHeading()));
  } else {
    // Every claim depends on another: say so rather than leave the user
    // wondering why nothing was typed.
    SetStatusBar(k, LoadMessage(153, kCommand));
  }
}
