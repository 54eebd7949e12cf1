/*
 * Turns a claim number, figure number or independent-claim ordinal into a block index, and splits
 * a block's text into heading and content. The search lists the blocks of the kind with
 * FindClaimFigBlocks; for kind 3 it also parses a ClaimsDoc on the same whole text. The returned
 * index counts all blocks of the list, dependent claims included.
 */
#include "claims/blocks/ClaimFigBlockSearch.h"

#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "kernel/api/KernelApi.h"

namespace {

// The heading's number in half-width digits, as written otherwise.
std::u16string HeadingDigits(const ClaimFigBlock& block) {
  return ZenToHan(LeadingDigitsAnyWidth(block.Heading()));
}

}  // namespace

std::int64_t FindClaimFigBlock(KernelApi& k, std::int64_t kind, std::int64_t n) {
  if (n < 1 || kind < kClaimKind || kind > kIndependentClaimKind) return -1;
  const std::vector<ClaimFigBlock> blocks = FindClaimFigBlocks(k.GetWholeText(), kind);
  if (blocks.empty()) return -1;
  if (kind != kIndependentClaimKind) {
    // Digits are compared as text, so a very long heading number cannot overflow. Headings have no
    // leading zero, hence equal numbers have equal digits.
    const std::u16string wanted = IntToStr(n);
    for (std::size_t i = 0; i < blocks.size(); ++i)
      if (HeadingDigits(blocks[i]) == wanted) return static_cast<std::int64_t>(i);
    return -1;
  }
  ClaimsDoc doc;
  InitClaimsDoc(k, doc);
  doc.ParseClaims();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const std::u16string digits = HeadingDigits(blocks[i]);
    // A number the model refuses has no record (and no ordinal) anyway;
    // reading it is kept from overflowing.
    if (digits.size() > 4) continue;
    // With claims 1 and 3 independent and claim 2 dependent, n = 2 matches claim 3 and gives block
    // index 2, not 1.
    if (doc.GetIndependentOrdinal(StrToInt(digits)) == n) return static_cast<std::int64_t>(i);
  }
  return -1;
}

ClaimFigBlockParts CutClaimFigBlock(std::u16string_view block) {
  std::u16string_view cut = block;
  cut = cut.substr(0, cut.find(u'\f'));
  cut = cut.substr(0, cut.find(u"\r\r"));
  // Trimming comes before the split so that Heading starts without blanks: "【図１】\r概要\r\r次" is cut
  // to "【図１】\r概要" and gives "【図１】" and "概要".
  const std::u16string whole = TrimSpaces(cut);
  ClaimFigBlockParts parts;
  const std::size_t close = whole.find(u'】');
  if (close == std::u16string::npos) {
    parts.Heading = whole;
    return parts;
  }
  parts.Heading = whole.substr(0, close + 1);
  parts.Content = TrimSpaces(std::u16string_view(whole).substr(close + 1));
  return parts;
}
