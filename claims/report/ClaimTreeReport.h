// claims/report/ClaimTreeReport.h - the claim dependency-tree report, written through the CT events.
//
// The report analyses the claims of the document in Word (excluded regions
// blanked) and has the Word side build a new document from events: the
// title, a table of every claim with the claims it cites and its dependency
// phrases, the statistics, the reverse tree and the tree. Its outcome is
// shown in the program's message box; nothing is returned.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// The claim-block pattern of the report: group 1 the number, group 2 the content.
inline constexpr char16_t kClaimTreeClaimPattern[] = u"【請求項([1-9][0-9]*|[１-９][０-９]*)】([^【]*)";

/// Runs the report (command "ct", the Tools dialog's tree report). An
/// analysis error selects the claim concerned (when a dependency phrase
/// failed) and shows the error; no document is added then. More than 500
/// combinations ask before the drawings are built.
void ClaimTreeReport(KernelApi& k);

/// The elapsed milliseconds as seconds with one truncated decimal: 12345 ->
/// "12.3", 999 -> "0.9", 45 -> "0.0".
[[nodiscard]] std::u16string TreeSecondsText(std::uint32_t milliseconds);

/// Where the claim number stands in a tree line: NumX the zero-based index of
/// its first digit, NumLen its number of digits; both 0 when the line holds
/// no "[独─]digits：".
struct TreeNumberSpan {
  std::int32_t NumX = 0;
  std::int32_t NumLen = 0;
};
[[nodiscard]] TreeNumberSpan FindTreeNumber(const std::u16string& treeLine);
