/*
 * Answers whether claim and figure blocks carry text beyond their heading. Figure questions go
 * through LoadFigHeadings, which keeps one flag per block in KernelState, so both Has functions
 * call it before they read the flags. Claim questions are worked out anew each time, from the
 * claims model or from the blocks.
 */
#include "claims/blocks/FigHeadings.h"

#include <string>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"

bool ClaimFigBlockHasText(std::u16string_view block) {
  const std::size_t close = block.find(u'】');
  // A block without "】" leaves an empty rest and so counts as having no text.
  const std::u16string_view rest = close == std::u16string_view::npos ? std::u16string_view() : block.substr(close + 1);
  return !TrimSpaces(ExtractFirstBlock(rest)).empty();
}

void LoadFigHeadings(KernelApi& k) {
  KernelState& s = k.State();
  std::u16string whole = k.GetWholeText();
  // The stored text is compared as well as the flag, so an edit to the document forces a new scan.
  if (s.FigHeadingsLoaded && s.FigHeadingCache.ScannedText == whole) return;
  std::u16string flags;
  for (const ClaimFigBlock& b : FindClaimFigBlocks(whole, kFigKind))
    flags.push_back(ClaimFigBlockHasText(b.Text) ? u'1' : u'0');
  // Flags stand in block order, so a block index is also an index into TextFlags: "【図１】は斜視図。【図２】"
  // gives "10". `whole` is moved away only after the scan has used it.
  s.FigHeadingCache.TextFlags = std::move(flags);
  s.FigHeadingCache.ScannedText = std::move(whole);
  s.FigHeadingsLoaded = true;
}

bool HasClaimsOrFigs(KernelApi& k, std::int64_t kind) {
  if (kind == kFigKind) {
    LoadFigHeadings(k);
    return k.State().FigHeadingCache.TextFlags.find(u'1') != std::u16string::npos;
  }
  if (kind != kClaimKind && kind != kIndependentClaimKind) return false;
  ClaimsDoc doc;
  InitClaimsDoc(k, doc);
  doc.ParseClaims();
  // Kind 1 needs just one claim block, whereas kind 3 relies on the model's state, which must be
  // at least 1.
  return kind == kClaimKind ? doc.GetClaimBlockCount() > 0 : doc.GetState() >= 1;
}

bool HasClaimOrFigNumber(KernelApi& k, std::int64_t kind, std::int64_t position) {
  if (position < 0) return false;
  if (kind == kFigKind) {
    LoadFigHeadings(k);
    const std::u16string& flags = k.State().FigHeadingCache.TextFlags;
    return position < static_cast<std::int64_t>(flags.size()) && flags[static_cast<std::size_t>(position)] == u'1';
  }
  if (kind != kClaimKind && kind != kIndependentClaimKind) return false;
  // The blocks themselves rather than the claims model's records: the model
  // leaves out a heading whose number it refuses, which would shift every
  // later record against the block index.
  const std::vector<ClaimFigBlock> blocks = FindClaimFigBlocks(k.GetWholeText(), kClaimKind);
  // Kind 3 uses the same list as kind 1, so `position` counts dependent claims too.
  return position < static_cast<std::int64_t>(blocks.size()) &&
         ClaimFigBlockHasText(blocks[static_cast<std::size_t>(position)].Text);
}
