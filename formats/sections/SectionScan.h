// formats/sections/SectionScan.h - what a section command reads of the document, once.
//
// A section is a heading 【請求項N】 or 【図N】 with its text up to the next
// "【" (claims/blocks/ClaimFigHeadings.h); its index among the sections of
// its kind is the block index the content input takes. A command that lists
// every section (c, cf, ci) asks for each one's content, its claim's
// independent ordinal and the claim formats; reading all of it once keeps the
// menu linear in the number of claims:
//
//   const SectionScan scan = ScanSections(k, 1);
//   for (std::size_t i = 0; i < scan.Sections.size(); ++i)
//     if (scan.HasContent(i)) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigHeadings.h"

class KernelApi;

struct SectionScan {
  std::int64_t Kind = 0;                 ///< 1 claims, 2 figures, 3 independent claims
  std::vector<ClaimFigBlock> Sections;   ///< the sections of the kind, in document order
  std::vector<char> Content;             ///< per section: text follows its heading (ClaimFigBlockHasText)
  ClaimsDoc Claims;                      ///< the claims model of the whole text, parsed for kinds 1 and 3

  [[nodiscard]] std::size_t Count() const { return Sections.size(); }
  /// False for an index that names no section.
  [[nodiscard]] bool HasContent(std::int64_t index) const;
  /// The independent ordinal of claim `number` (ClaimsDoc::GetIndependentOrdinal):
  /// k for the k-th independent claim, -2 dependent, -1 no such claim; -1 for figures.
  [[nodiscard]] std::int64_t Ordinal(std::int64_t number) const;
  /// The presence test of the kind: claims, at least one claim block; figures,
  /// at least one section with content; independent claims, at least one
  /// independent claim and no claim number repeated.
  [[nodiscard]] bool HasAny() const;
};

/// The sections of `kind` in the condition's whole text with their content
/// flags, and for kinds 1 and 3 the claims model parsed once (InitClaimsDoc).
/// Cost: one regular-expression pass over the whole text, one scan of each
/// section, and for claims one parse of the model.
[[nodiscard]] SectionScan ScanSections(KernelApi& k, std::int64_t kind);

/// The number of a section's heading: its first run of digits, either width,
/// read as half-width (LeadingNumberValue); -1 when there is none.
[[nodiscard]] std::int64_t SectionNumber(const ClaimFigBlock& section);
