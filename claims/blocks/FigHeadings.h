// claims/blocks/FigHeadings.h - which claim and figure blocks carry text.
//
// A block is a heading 【請求項N】 or 【図N】 with the text after it up to the
// next "【" (claims/blocks/ClaimFigHeadings.h); a block index counts the
// blocks of its kind from 0 in document order, as FindClaimFigBlock gives it.
// The headings of the brief description of the drawings carry a sentence;
// those in the drawings themselves carry none. The format drive and the
// section commands check a block before they quote it:
//
//   if (!HasClaimOrFigNumber(k, 2, index)) ...   // nothing to quote: warn
//   if (HasClaimsOrFigs(k, 3)) ...               // independent claims countable
//
// Every answer is about the whole text of the condition as it is at the call.
// The figure-heading scan is kept in KernelState (FigHeadingCache) with the
// text it was made from, and made again whenever the text differs.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// True when text follows the heading of `block` (a whole block, heading
/// included): what remains after the heading, cut before its first form feed
/// and its first blank line ("\r\r") and trimmed of spaces (U+0020, U+3000)
/// and CRs, is not empty. Cost: linear in the block.
[[nodiscard]] bool ClaimFigBlockHasText(std::u16string_view block);

/// The figure-heading scan: unless KernelState::FigHeadingsLoaded is set and
/// FigHeadingCache holds a scan of exactly the current whole text, every
/// 【図N】 block of the whole text gets a flag in FigHeadingCache.TextFlags
/// ('1' when ClaimFigBlockHasText, else '0'), the text is kept with it and
/// FigHeadingsLoaded is set. Cost: one fetch and comparison of the whole
/// text, plus one regular-expression pass when it changed.
void LoadFigHeadings(KernelApi& k);

/// Kind 1: the claims model of the whole text has at least one claim block;
/// kind 2: the scan marks at least one figure block as having text; kind 3:
/// the claims model counts at least one independent claim and no repeated
/// claim number. False for any other kind.
[[nodiscard]] bool HasClaimsOrFigs(KernelApi& k, std::int64_t kind);

/// Whether the block of the kind (1 and 3 claims, 2 figures) at `position`
/// (from 0, among all blocks of that kind in document order) carries text;
/// false for a position that names no block and for any other kind.
[[nodiscard]] bool HasClaimOrFigNumber(KernelApi& k, std::int64_t kind, std::int64_t position);
