// formats/expand/ExpandText.h - what a numeric-expansion format proposes and types.
//
// A Body holds one kind of number placeholder ("<n>", "<cn>", "<cin>",
// "<fn>") or none. The kind decides the range proposed to the user; every
// placeholder becomes the number of the copy in full-width digits:
//
//   ExpandDocFacts facts;  facts.MaxClaim = 5;
//   ProposeExpandRange(u"【請求項<n>】\r", facts).DefaultText == u"6-"
//   ExpandBody(u"【請求項<n>】\r", {6, 7}) == u"【請求項６】\r【請求項７】\r"
//
// Pure functions of their arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the proposal needs to know of the document.
struct ExpandDocFacts {
  std::int64_t MaxClaim = -1;     ///< largest 【請求項N】, -1 when none
  std::int64_t MaxFig = -1;       ///< largest 【図N】, -1 when none
  std::int64_t ClaimState = -1;   ///< ClaimsDoc::GetState: -2 repeated number, -1 no claims, else the independent count
  std::u16string IndependentList{}; ///< the independent claim numbers joined with ","
  std::u16string DuplicateHeading{}; ///< with ClaimState -2: the heading of the repeated number
};

/// The range question as the Body asks it.
struct ExpandProposal {
  std::u16string DefaultText;  ///< empty: the Body has no placeholder and a count is asked
  bool SelectAll = false;      ///< the default names the whole range, not only its start
  bool OptionButton = false;   ///< "独立請求項のみ(&I)" writes OptionText into the field
  std::u16string OptionText{};
  bool ClaimsRepeated = false; ///< "<cin>" in a document with a repeated claim number: stop
};

/// The proposal of a Body: "<n>" proposes from the number after the last
/// claim (with "【請求項<n>】") or figure (with "【図<n>】") heading, else "1-";
/// "<cin>" the independent claims, "<cn>" the claims and "<fn>" the figures
/// as "1-" + their count (the single "1" for one, "1-" for none). Tested in
/// that order, a later hit replacing an earlier one; "<cin>" with a repeated
/// claim number stops at once with ClaimsRepeated.
[[nodiscard]] ExpandProposal ProposeExpandRange(std::u16string_view body, const ExpandDocFacts& facts);

/// The Body once per number, in order, with every placeholder replaced by
/// the number in full-width digits; nothing between the copies.
[[nodiscard]] std::u16string ExpandBody(std::u16string_view body, const std::vector<std::int64_t>& numbers);

/// True when `body` holds `placeholder`.
[[nodiscard]] inline bool BodyHas(std::u16string_view body, std::u16string_view placeholder) {
  return body.find(placeholder) != std::u16string_view::npos;
}
