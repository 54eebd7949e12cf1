// formats/drive/FormatDrive.h - the format drive: a drive string typed before the caret.
//
// Each claim and figure format may own a drive string ("請求項<cn>においては、",
// "●<cn>", "図<fn>は、"): the same text with the number placeholder. Typed
// with a number before the caret and activated (drive code 101), the drive
// string is replaced by the claim or figure put through its format:
//
//   請求項3においては、|   ->   請求項３においては、<claim 3 as wording>|
//
// A number written "N" (either case and width) continues the last expansion
// instead: within ten minutes of it, ●Ｎ after ●１２ becomes ●１３, to be
// expanded by the next activation.
//
// Drive strings are regular-expression text: the placeholder becomes the
// number pattern, everything else keeps its pattern meaning, and "$" ends
// the pattern, so only a drive string that ends at the caret matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CRegex;
class KernelApi;

/// What a number placeholder stands for in a drive pattern (its first group).
inline constexpr char16_t kDriveNumberPattern[] = u"([ＮｎNn]|[１-９][０-９]*|[1-9][0-9]*)";

/// How far before the caret a typed drive string may begin. A drive string
/// is a short text the user has just typed; a pattern that could reach
/// further (".*" in a hand-written drive string) would otherwise select and
/// replace that much of the document.
inline constexpr std::size_t kDriveStringReach = 256;

/// The pattern of a drive string and the kind it addresses.
struct DrivePattern {
  std::u16string Pattern;     ///< "" when the drive string has no placeholder of its list
  std::int64_t MatchKind = 0; ///< 1 claim n, 2 figure n, 3 the n-th independent claim
};

/// The drive pattern of `driveString` from the claim list (`figureList`
/// false) or the figure list: every "<cn>" replaced by the number pattern
/// (kind 1), else every "<cin>" (kind 3); in the figure list every "<fn>"
/// (kind 2); then "$" appended. A drive string without the placeholder of its
/// list gives no pattern: nothing could tell its number.
[[nodiscard]] DrivePattern BuildDrivePattern(const std::u16string& driveString, bool figureList);

/// Searches `left`, the text before the caret, for the typed drive string:
/// the match of `pattern` that begins furthest back, at most
/// kDriveStringReach characters before the caret, and ends exactly at the
/// caret (so neither a match before a line feed nor one of an alternative
/// the final "$" does not bind counts). Returns its index among re.Matches(),
/// or -1 when there is none, the pattern does not compile, or it holds no
/// capture group (the placeholder written inside a character class, "[<cn>]":
/// such a drive string tells no number and never matches). Each start of
/// the reach is tried as an anchored match with the whole text in view for
/// look-behinds and anchors; only those behind the last unit of the reach
/// that the pattern cannot step over (PatternMayConsume), as no match that
/// begins at or in front of it can end at the caret.
[[nodiscard]] std::int64_t MatchDriveAtCaret(CRegex& re, const std::u16string& pattern,
                                             const std::u16string& left);

/// The format drive of one activation at the caret. Tries the drive strings
/// of the claim formats and then of the figure formats, each list from entry
/// 1 on, against the text before the caret (MatchDriveAtCaret; the match is
/// the typed string). A format without a usable pattern, or whose pattern does
/// not compile, is passed over. The first that matches decides, and the
/// result is 1 whatever happens next:
/// - number "N": a continuation (ContinueDriveString of
///   Option\LastFormatDriveString replaces the typed string through
///   SelectionExpand(typed length, 0) and TypeText) when the last expansion
///   (Option\LastFormatDriveTime on the minute clock) is at most ten minutes
///   old; otherwise, or when nothing was stored, nothing happens;
/// - a number: the typed string is selected, the block found
///   (FindClaimFigBlock) and checked (HasClaimOrFigNumber), and the content
///   input types it through the matching format as one undo step
///   (command c12f3, ci2f7 or f5f1); then message 110 and both Option keys are
///   saved. Warnings, with the selection back at the caret: 111 (no such claim
///   or figure), 144 (no n-th independent claim), 156 (the block has no text);
///   message 151 (a repeated claim number, so independent claims cannot be
///   counted) leaves the typed string selected. An expansion that comes out
///   empty types nothing, says nothing and leaves the typed string selected.
/// Returns 0 when no drive string matched: the activation goes on.
/// Cost: per drive string tried, one anchored match at each start behind
/// the last unit before the caret that it cannot step over (at most
/// kDriveStringReach + 1), whatever the length of the document (and one
/// fetch of the text before the caret, read once for a U+0000).
int FormatDrive(KernelApi& k);
