// formats/drive/DriveContinuation.h - the next drive string of a series.
//
// A drive string typed with the number "N" continues the last expansion:
// ●１２ was expanded, so ●Ｎ becomes ●１３, to be expanded by the next
// activation. The number is the run of digits at the very end of the stored
// string, written wholly in full-width or wholly in half-width digits (the
// width of the last character), without its leading zeros:
//
//   ContinueDriveString(u"●１２") == u"●１３";   ContinueDriveString(u"●9") == u"●10";
//   ContinueDriveString(u"請求項3においては、") == u"請求項3においては、";   // no trailing number
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// `stored` with its trailing number raised by one, in the width it is
/// written in (no leading zeros added); unchanged when it does not end in
/// such a number, or when the number is so large that one more would not fit
/// a signed 64-bit integer. Pure; throws only std::bad_alloc.
[[nodiscard]] std::u16string ContinueDriveString(std::u16string_view stored);

/// True when a continuation at minute `now` still follows the expansion at
/// minute `last`: at most ten minutes later, or earlier (a clock set back).
/// Any pair of values is safe.
[[nodiscard]] bool ContinuationInTime(std::int64_t now, std::int64_t last);
