/*
 * Reads the document once into a SectionScan, whose Sections and Content run in parallel by block
 * index, while Claims answers the questions about ordinals.
 */
#include "formats/sections/SectionScan.h"

#include "claims/blocks/FigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"

bool SectionScan::HasContent(std::int64_t index) const {
  // The sign is tested before the cast, so an index of -1 gives false instead of wrapping to a
  // huge position.
  return index >= 0 && index < static_cast<std::int64_t>(Content.size()) &&
         Content[static_cast<std::size_t>(index)] != 0;
}

std::int64_t SectionScan::Ordinal(std::int64_t number) const {
  // ScanSections leaves Claims unparsed for figures, so the model is not asked.
  if (Kind == kFigKind) return -1;
  return Claims.GetIndependentOrdinal(number);
}

bool SectionScan::HasAny() const {
  if (Kind == kClaimKind) return Claims.GetClaimBlockCount() > 0;
  if (Kind == kIndependentClaimKind) return Claims.GetState() >= 1;
  for (char c : Content)
    if (c) return true;
  return false;
}

SectionScan ScanSections(KernelApi& k, std::int64_t kind) {
  SectionScan scan;
  scan.Kind = kind;
  scan.Sections = FindClaimFigBlocks(k.GetWholeText(), kind);
  scan.Content.reserve(scan.Sections.size());
  // One flag per section, in the same order, keeps both vectors at equal length.
  for (const ClaimFigBlock& s : scan.Sections) scan.Content.push_back(ClaimFigBlockHasText(s.Text) ? 1 : 0);
  if (kind == kClaimKind || kind == kIndependentClaimKind) {
    InitClaimsDoc(k, scan.Claims);
    scan.Claims.ParseClaims();
  }
  return scan;
}

std::int64_t SectionNumber(const ClaimFigBlock& section) { return LeadingNumberValue(section.Heading()); }
