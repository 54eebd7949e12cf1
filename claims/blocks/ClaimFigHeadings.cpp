/*
 * Finds the claim and figure heading blocks of a text with one pattern built from the kind's word.
 * FindClaimFigBlocks scans the text afresh at each call, and GetClaimSection picks one block of
 * that list by index.
 */
#include "claims/blocks/ClaimFigHeadings.h"

#include "kernel/api/KernelApi.h"
#include "foundation/regex/Regex.h"

std::u16string ChooseClaimFigWord(std::int64_t kind) {
  if (kind == kClaimKind || kind == kIndependentClaimKind) return u"請求項";
  if (kind == kFigKind) return u"図";
  return u"";
}

std::u16string ClaimFigBlock::Heading() const {
  const std::size_t close = Text.find(u'】');
  return close == std::u16string::npos ? Text : Text.substr(0, close + 1);
}

std::vector<ClaimFigBlock> FindClaimFigBlocks(const std::u16string& text, std::int64_t kind) {
  CRegex re;
  // The two digit alternatives keep the widths apart: 【図12】 and 【図１２】 match, 【図1２】 and 【図01】 do
  // not. The tail [^【]* also runs over line breaks, so a block ends only at the next "【" of
  // whatever heading, or at the end of the text.
  const std::int64_t count = re.ExecuteGlobal(
      u"【" + ChooseClaimFigWord(kind) + u"(?:[1-9][0-9]*|[１-９][０-９]*)】[^【]*", text);
  std::vector<ClaimFigBlock> blocks;
  blocks.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) blocks.push_back({re.MatchFirstIndex(i), re.MatchValue(i)});
  return blocks;
}

void GetClaimSection(KernelApi& k, std::int64_t kind, std::int64_t index, std::int64_t& position,
                     std::u16string& heading) {
  const std::vector<ClaimFigBlock> blocks = FindClaimFigBlocks(k.GetWholeText(), kind);
  if (index < 0 || index >= static_cast<std::int64_t>(blocks.size())) {
    position = -1;
    heading.clear();
    return;
  }
  const ClaimFigBlock& block = blocks[static_cast<std::size_t>(index)];
  position = block.Position;
  heading = block.Heading();
}
