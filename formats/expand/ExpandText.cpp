#include "formats/expand/ExpandText.h"

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

// "1" for one, "1-" for none, "1-" + count for more: with a count the whole
// range is proposed, selected, so that Enter takes it.
ExpandProposal CountProposal(std::int64_t count) {
  if (count == 1) return {u"1", true};
  if (count < 2) return {u"1-", false};
  return {u"1-" + IntToStr(count), true};
}

// From the number after `last` (1 when there is none); the user types the end.
ExpandProposal FollowingProposal(std::int64_t last) {
  return {(last == -1 ? u"1" : IntToStr(last + 1)) + u"-", false};
}

}  // namespace

ExpandProposal ProposeExpandRange(std::u16string_view body, const ExpandDocFacts& facts) {
  ExpandProposal p;
  if (BodyHas(body, u"<n>")) {
    if (BodyHas(body, u"【請求項<n>】")) p = FollowingProposal(facts.MaxClaim);
    else if (BodyHas(body, u"【図<n>】")) p = FollowingProposal(facts.MaxFig);
    else p = {u"1-", false};
  }
  if (BodyHas(body, u"<cin>")) {
    if (facts.ClaimState == -2) return {{}, false, false, {}, true};
    p = CountProposal(facts.ClaimState);
  }
  if (BodyHas(body, u"<cn>")) {
    p = CountProposal(facts.MaxClaim);
    if (facts.MaxClaim >= 2) {
      p.OptionButton = true;
      p.OptionText = facts.IndependentList;
    }
  }
  if (BodyHas(body, u"<fn>")) p = CountProposal(facts.MaxFig);
  return p;
}

std::u16string ExpandBody(std::u16string_view body, const std::vector<std::int64_t>& numbers) {
  std::u16string out;
  for (std::int64_t v : numbers) {
    std::u16string copy(body);
    const std::u16string digits = IntToZenStr(v);
    for (std::u16string_view placeholder : {u"<n>", u"<cn>", u"<fn>", u"<cin>"})
      ReplaceAll(copy, placeholder, digits);
    out += copy;
  }
  return out;
}
