// claims/blocks/ClaimFigBlockSearch.h - the block of claim n, figure n or the n-th independent claim.
//
// A claim or figure is addressed by kind (1 claim n, 2 figure n, 3 the n-th
// independent claim) and number; its block is a heading 【請求項N】 or 【図N】
// (N in either digit width, no leading zero) with its text up to the next
// "【" (claims/blocks/ClaimFigHeadings.h). The search answers with the
// block index, the block's position among all blocks of its kind, which the
// content input, the content tests and the section menus take:
//
//   const std::int64_t index = FindClaimFigBlock(k, 1, 12);   // 【請求項１２】
//   ClaimFigBlockParts parts = CutClaimFigBlock(blockText);   // heading, content
//
// Every call searches the current whole text again; nothing is cached.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// The block index of claim n (kind 1), figure n (kind 2) or the n-th
/// independent claim (kind 3) in the whole text of the condition; -1 when
/// there is none, for n below 1 and for any other kind. Kinds 1 and 2 compare
/// the heading's number, read in either width, with n; kind 3 asks the claims
/// model of the whole text, parsed once per call, for the independent ordinal
/// of each block's claim number (a dependent, repeated or refused number never
/// matches). The first matching block wins; a repeated heading further on is
/// not seen. Cost: one regular-expression pass over the whole text, and for
/// kind 3 one parse of the claims model.
[[nodiscard]] std::int64_t FindClaimFigBlock(KernelApi& k, std::int64_t kind, std::int64_t n);

/// A block split into its heading as written and its content.
struct ClaimFigBlockParts {
  std::u16string Heading;  ///< up to and including the first "】"; "" for an empty block
  std::u16string Content;  ///< the rest, trimmed; "" when the block holds only its heading
};

/// Cuts `block` before its first form feed, then before its first blank line
/// ("\r\r"), trims spaces (U+0020, U+3000) and CRs from both ends, and splits
/// it after its first "】" (a block without one is all heading); the content
/// is trimmed the same way.
[[nodiscard]] ClaimFigBlockParts CutClaimFigBlock(std::u16string_view block);
