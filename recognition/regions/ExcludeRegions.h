// recognition/regions/ExcludeRegions.h - finding and blanking the regions that searches leave out.
//
// A region is found in a text and overwritten in place with U+3000, one for
// each character, so the blanked text has exactly the length of the original
// and every position found in it is a position in the document text:
//
//   std::u16string text = wholeText;
//   MaskExcludeRegions(dotFolder, text);          // then search `text`
//
//   std::u16string before = left, after = right;
//   std::u16string name = GetExcludeRegionAtCaret(dotFolder, before, after);
//   if (!name.empty()) refuse(name);              // the caret is inside a region
//
// Regions are listed in three parallel lists (start, length, name), in this
// order: the request part (at most one), the part before the claims (at most
// one), then the free-string fields in text order. Positions and lengths are
// UTF-16 code units counted from 0.
//
// The free-string list is a pattern of the user's: it is inserted unescaped
// (its "|" separate alternatives; "○" stands for a number without a leading
// zero, in digits of either width). A list that does not compile gives no
// free-string region; the other two stand.
#pragma once

#include <string>

#include "foundation/strings/BstrList.h"
#include "foundation/strings/Int64List.h"
#include "recognition/regions/ExcludeRegionSettings.h"

/// The filler of a blanked character (ideographic space).
inline constexpr char16_t kExcludeRegionFiller = u'\u3000';

/// Names of the first two kinds of region, for messages.
inline constexpr char16_t kRequestPartRegionName[] = u"【書類名】特許願／実用新案登録願 の部分";
inline constexpr char16_t kBeforeClaimsRegionName[] = u"【書類名】〜請求の範囲 より前の部分";

/// Finds the regions that `settings` switch on and blanks them in `text`.
/// `starts` and `lengths` are emptied first; `names` is only appended to
/// (pass an empty list to keep the three parallel).
///  - request part: the first "【書類名】[ 　]*(?:特許|実用新案登録)願[\S\s]+?【書類名】";
///    all but its closing "【書類名】" is blanked; the region's length counts
///    that closing heading. Without a later 【書類名】 there is no region.
///  - before the claims: the text in front of the first
///    "【書類名】[ 　]*(?:特許|実用新案登録)請求の範囲" is blanked; the region is
///    (0, its start), listed even when that start is 0.
///  - free-string fields: every "【(list)】[^【]+" in the text as the first two
///    left it; the region is named by its heading as the document has it.
void GetExcludeRegions(const ExcludeRegionSettings& settings, std::u16string& text,
                       Int64List& starts, Int64List& lengths, BstrList& names);

/// GetExcludeRegions with the settings read from `dotFolder` + "\vnkt_reg.ini".
void GetExcludeRegions(const std::u16string& dotFolder, std::u16string& text, Int64List& starts,
                       Int64List& lengths, BstrList& names);

/// Blanks the regions of `text` in place, the lists thrown away.
void MaskExcludeRegions(const std::u16string& dotFolder, std::u16string& text);

/// Blanks the regions of the document made of `before` (the text before the
/// caret) and `after` (the text after it) and names the region that holds
/// the caret. When at least one region was found, both texts are replaced by
/// their parts of the blanked document (same lengths); otherwise both stay
/// as they are. Returns the name of the first listed region with
/// start < caret <= start + length (a region that ends exactly at the caret
/// holds it, one that begins there does not), or "" when none does.
std::u16string GetExcludeRegionAtCaret(const ExcludeRegionSettings& settings,
                                       std::u16string& before, std::u16string& after);

/// GetExcludeRegionAtCaret with the settings read from `dotFolder` + "\vnkt_reg.ini".
std::u16string GetExcludeRegionAtCaret(const std::u16string& dotFolder, std::u16string& before,
                                       std::u16string& after);

/// True when `settings` switch on at least one kind of region; otherwise no
/// text has a region and the lookups above leave their texts as they are.
[[nodiscard]] bool AnyExcludeRegion(const ExcludeRegionSettings& settings);

/// The name GetExcludeRegionAtCaret gives, the two texts left as they are
/// (they are copied only when a kind of region is switched on).
[[nodiscard]] std::u16string ExcludeRegionNameAtCaret(const ExcludeRegionSettings& settings,
                                                      const std::u16string& before,
                                                      const std::u16string& after);
