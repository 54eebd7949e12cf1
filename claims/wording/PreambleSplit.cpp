// claims/wording/PreambleSplit.cpp - a claim's preamble ("…を有する装置であって、") made a sentence of its own.
#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"

namespace {

// Both preamble endings are five characters long.
constexpr char16_t kWhereIn[] = u"において、";
constexpr char16_t kWhich[] = u"であって、";
constexpr std::uint64_t kEndingLength = 5;

}  // namespace

std::u16string ClaimWording::SplitAtPreamblePhrase(const std::u16string& text,
                                                   const std::u16string& title) const {
  // Plain searches: a title holding "(" or "." is a name, not a pattern.
  std::int64_t at = InStr(text, title + kWhereIn + kWordingLineMarker);
  if (at < 0) at = InStr(text, title + kWhich + kWordingLineMarker);
  if (at < 0) return text;
  std::u16string lead = Left(text, static_cast<std::uint64_t>(at));
  if (!lead.empty() && lead.back() == u'、') lead.pop_back();
  lead = DetectVerbType(lead);
  const std::u16string rest = DropLeft(text, static_cast<std::uint64_t>(at) + title.size() + kEndingLength);
  if (lead.empty()) return rest;
  return lead + u"。" + kWordingLineMarker + rest;
}

std::u16string ClaimWording::SplitPreamble(const std::u16string& text, const std::u16string& title) const {
  std::u16string out = ConjugateElements(SplitAtPreamblePhrase(text, title));
  ReplaceAll(out, u"@~@", kWordingLineMarker);
  return out;
}
