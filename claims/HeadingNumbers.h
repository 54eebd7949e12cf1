// claims/HeadingNumbers.h - the largest heading number and the claim at the caret.
//
// Both read only texts that the caller takes from the condition object:
//
//   std::int64_t last = MaxClaimHeadingNumber(wholeText);   // 【請求項N】, -1 when none
//   std::int64_t n = GetClaimNumberAtCaret(fieldHeading);    // 0 outside every claim
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The largest N among the headings "【" + word + N + "】" of `wholeText`, N
/// written wholly in half-width or wholly in full-width digits and not
/// beginning with 0 (the word goes into the pattern unchanged); -1 when there
/// is none.
[[nodiscard]] std::int64_t MaxHeadingNumber(const std::u16string& wholeText, std::u16string_view word);

/// MaxHeadingNumber for "請求項".
[[nodiscard]] std::int64_t MaxClaimHeadingNumber(const std::u16string& wholeText);

/// MaxHeadingNumber for "図".
[[nodiscard]] std::int64_t MaxFigHeadingNumber(const std::u16string& wholeText);

/// The claim number of `fieldHeading`, the heading of the field that holds the
/// caret (the kernel's GetFieldHeading(false)): N for a heading "【請求項N】"
/// of more than 5 characters with N in either digit width; 0 for any other
/// heading, an empty one included, and when N is not a number.
[[nodiscard]] std::int64_t GetClaimNumberAtCaret(std::u16string_view fieldHeading);
