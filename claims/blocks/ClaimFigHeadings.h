// claims/blocks/ClaimFigHeadings.h - the claim and figure heading blocks of a text.
//
// A heading block of a kind is a heading "【" + word + N + "】", N wholly
// half-width or wholly full-width without a leading zero, and everything up
// to the next "【":
//
//   ChooseClaimFigWord(2) == u"図";
//   auto blocks = FindClaimFigBlocks(wholeText, 1);   // every 【請求項N】 block
//   blocks[0].Heading() == u"【請求項１】";
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class KernelApi;

/// The kinds of heading as the commands number them.
inline constexpr std::int64_t kClaimKind = 1;             // 【請求項N】
inline constexpr std::int64_t kFigKind = 2;               // 【図N】
inline constexpr std::int64_t kIndependentClaimKind = 3;  // independent 【請求項N】

/// "請求項" for kinds 1 and 3, "図" for kind 2, "" for any other kind (bare
/// 【N】 headings).
[[nodiscard]] std::u16string ChooseClaimFigWord(std::int64_t kind);

/// One heading block: where it starts in the searched text (UTF-16 code
/// units from 0) and its text, heading included.
struct ClaimFigBlock {
  std::int64_t Position = 0;
  std::u16string Text;

  /// The block up to and including its first "】".
  [[nodiscard]] std::u16string Heading() const;
};

/// Every heading block of the kind in `text`, in document order; empty when
/// there is none. One regular-expression pass over the text.
[[nodiscard]] std::vector<ClaimFigBlock> FindClaimFigBlocks(const std::u16string& text, std::int64_t kind);

/// The block of the kind at `index` (from 0) in the whole text of the
/// condition: its position and heading. An index that names no block (below
/// 0, or the number of blocks or more, none at all included) gives position
/// -1 and an empty heading; nothing else is checked.
void GetClaimSection(KernelApi& k, std::int64_t kind, std::int64_t index, std::int64_t& position,
                     std::u16string& heading);
