// claims/wording/CitationText.cpp - the claims a dependent claim cites, written with 第 ("第１又は２").
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"
#include "claims/wording/WordingText.h"

namespace {

// "…のいずれか一項", "…の何れか１項", "…の一項": the phrase that cites any
// one of the claims named, dropped before the numbers are read.
constexpr char16_t kAnyOneClaim[] =
    u"(?:の(?:うち)?いずれか(?:[１1一]項)?|の(?:うち)?何れか(?:[１1一]項)?|の(?:うち)?(?:[１1一]項))";
constexpr char16_t kOptionalClaimWord[] = u"(?:請求項)?";

}  // namespace

std::u16string ClaimWording::GetCitationText(const std::u16string& body) const {
  const std::u16string searched = RegexReplaceOrKeep(kAnyOneClaim, body, u"");
  // The number-group pattern with 請求項 allowed before every number, and
  // required before the first, which the group pattern begins with.
  std::u16string pattern = Ede.GetNumDigitMatchPtn();
  ReplaceAll(pattern, Ede.GetNumDigitPtn(), kOptionalClaimWord + Ede.GetNumDigitPtn());
  const std::u16string optional = kOptionalClaimWord;
  // A group pattern that does not begin with the number pattern (an empty
  // or edited one) cannot be cut there: no citation is read from it.
  if (Ede.GetNumDigitPtn().empty() || Left(pattern, optional.size()) != optional) return u"";
  pattern = u"請求項" + DropLeft(pattern, optional.size());

  CRegex re;
  if (re.ExecuteFirst(pattern, searched) == 0) return u"";
  std::u16string citation = re.MatchValue(0);
  ReplaceAll(citation, u"請求項", u"第");
  return citation;
}
