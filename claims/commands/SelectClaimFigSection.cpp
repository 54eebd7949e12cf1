/*
 * Jumps to a claim or figure heading by asking the host, through an event, to move and extend the
 * selection. GetClaimSection supplies position and heading.
 */
#include "claims/commands/SelectClaimFigSection.h"

#include <string>

#include "claims/blocks/ClaimFigHeadings.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void SelectClaimFigSection(KernelApi& k, std::int64_t kind, std::int64_t index, std::u16string_view cmdString) {
  std::int64_t position = -1;
  std::u16string heading;
  GetClaimSection(k, kind, index, position, heading);
  if (position < 0) {
    SetStatusBar(k, LoadMessage(122, cmdString, u"【" + ChooseClaimFigWord(kind) + u"○】"));
    return;
  }
  const auto length = static_cast<std::int64_t>(heading.size());
  // The length of the text left of the selection end serves as the caret offset. A heading of 6
  // characters at position 100 with the caret at 40 gives a shift of 100 + 6 - 40 = 66.
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  // Both ends lie inside the document, whose length Word counts in 32 bits.
  k.Fire_SelectionExpand(static_cast<std::int32_t>(length), static_cast<std::int32_t>(position + length - caret));
  SetStatusBar(k, LoadMessage(114, cmdString, heading));
}
