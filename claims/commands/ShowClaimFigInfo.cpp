/*
 * Sends claim or figure blocks to the information window through Fire_InfoWindow: one block for a
 * given index, or a joined list for index -1. Status messages are set only when showMessage is
 * true. For kind 3 the list is filtered by the claims model, while a single block is taken from
 * all claim blocks without that filter.
 */
#include "claims/commands/ShowClaimFigInfo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

// Clamps instead of casting directly, so a value beyond 32 bits does not wrap round.
std::int32_t ToEventInt(std::int64_t n) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// The claim number of a block's heading; -1 when it holds no digit.
std::int64_t HeadingClaimNumber(const ClaimFigBlock& block) {
  const std::u16string digits = LeadingHalfWidthDigits(block.Heading());
  return digits.empty() ? -1 : StrToInt(digits);
}

}  // namespace

void ShowClaimFigInfo(KernelApi& k, std::int64_t kind, std::int64_t index, bool showMessage,
                      std::u16string_view cmdString, std::int64_t claimFigNumber) {
  const std::u16string word = ChooseClaimFigWord(kind);
  const std::u16string field = u"【" + word + u"○】";
  const std::vector<ClaimFigBlock> blocks = FindClaimFigBlocks(k.GetWholeText(), kind);
  const auto count = static_cast<std::int64_t>(blocks.size());

  if (count == 0) {
    if (showMessage) SetStatusBar(k, LoadMessage(134, cmdString, field));
    return;
  }

  if (index != -1) {
    // An index out of range shows the nearest block: with 3 blocks, index 7 becomes 2 and the
    // event carries 3 of 3.
    const std::int64_t at = std::clamp<std::int64_t>(index, 0, count - 1);
    const ClaimFigBlock& block = blocks[static_cast<std::size_t>(at)];
    k.Fire_InfoWindow(word, ToEventInt(at + 1), ToEventInt(count), ExtractFirstBlock(block.Text));
    if (showMessage) {
      std::u16string shown = block.Heading();
      if (kind == kIndependentClaimKind)
        shown = IntToStr(claimFigNumber) + u"番目の独立請求項（" + shown + u"）";
      SetStatusBar(k, LoadMessage(126, cmdString, shown));
    }
    return;
  }

  // The claims model is the same for every block: parse it once.
  std::optional<ClaimsDoc> claims;
  if (kind == kIndependentClaimKind) {
    claims.emplace();
    InitClaimsDoc(k, *claims);
    claims->ParseClaims();
  }
  std::u16string list;
  std::int64_t listed = 0;
  for (const ClaimFigBlock& block : blocks) {
    // `claims` is empty for the other kinds, so they list every block.
    if (claims && !claims->IsIndependentClaim(HeadingClaimNumber(block))) continue;
    list += ExtractFirstBlock(block.Text);
    // The separator follows each block, the last one included.
    list += u"<~>";
    ++listed;
  }
  // A list is sent with 0 and 0 in place of number and count. When claims exist but none is
  // independent, no event is fired and message 153 is the only answer.
  if (listed > 0) k.Fire_InfoWindow(word, 0, 0, list);
  if (!showMessage) return;
  if (kind == kIndependentClaimKind)
    SetStatusBar(k, listed == 0 ? LoadMessage(153, cmdString) : LoadMessage(113, cmdString, u"独立請求項"));
  else
    SetStatusBar(k, LoadMessage(113, cmdString, field));
}

// Here `num` is used as a block index from 0, with -1 asking for the whole list. A caption that is
// neither word leaves kind 0, which searches bare 【N】 headings. No status text is set, so the
// command string and number can stay empty.
void ClaimFigNewInfo(KernelApi& k, std::u16string_view caption, std::int32_t num) {
  std::int64_t kind = 0;
  if (caption == u"請求項") kind = kClaimKind;
  else if (caption == u"図") kind = kFigKind;
  ShowClaimFigInfo(k, kind, num, false, {}, 0);
}
