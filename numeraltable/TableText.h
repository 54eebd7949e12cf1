// numeraltable/TableText.h - the text a simple numeral table is made of, and its parts.
//
// Before the table is built, the cited numbers that are no reference
// numerals are masked, and the text may be split into parts at headings the
// user chose, each part getting a table section of its own:
//
//   std::u16string text = MaskCitedNumbers(documentText);
//   const std::u16string h = SplitHeadingPattern(options);
//   const HeadingSearch found = FindSplitHeadings(text, h);
//   if (found.Stopped || !found.PatternError.empty()) refuse();
//   for (const std::u16string& part : SplitAtHeadings(text, found.Starts)) {
//     title = PartTitle(part);
//     std::u16string body = part;  BreaksToParagraphMarks(body);
//   }
//
// Plain texts only; positions are UTF-16 code units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/strings/Int64List.h"
#include "numeraltable/NumeralTableOptions.h"

/// Claim, example and embodiment numbers (請求項１, 実施例２).
inline constexpr char16_t kCitedNumberPattern[] = u"(?:請求項|実施例|変形例|実施形態例?)[0-9０-９]+";
/// Paragraph numbers (【０００１】).
inline constexpr char16_t kParagraphNumberPattern[] = u"【[０-９]{4}】";
/// What a masked number becomes (U+301C).
inline constexpr char16_t kCitedNumberMask[] = u"〜";

/// `text` with every match of kCitedNumberPattern, then every match of
/// kParagraphNumberPattern, replaced by kCitedNumberMask, so that neither is
/// taken for a reference numeral.
[[nodiscard]] std::u16string MaskCitedNumbers(const std::u16string& text);

/// `text` with every match of kCitedNumberPattern replaced by kCitedNumberMask.
[[nodiscard]] std::u16string MaskClaimAndExampleNumbers(const std::u16string& text);

/// Replaces every paragraph number (kParagraphNumberPattern) of `text` by
/// kCitedNumberMask and returns where each mask stands in the new text
/// (code-unit indexes, ascending): the paragraph positions that first
/// appearances are counted from.
Int64List MaskParagraphNumbers(std::u16string& text);

/// Replaces every form feed, then every tab, then every vertical tab of
/// `text` by a paragraph mark (CR).
void BreaksToParagraphMarks(std::u16string& text);

/// The alternation of the headings to split at: "" without Kugiri;
/// otherwise "【書類名】" with KugiriShoruimei, "【発明の実施の形態】|
/// 【発明を実施するための最良の形態】" with KugiriJissikeitai and
/// KugiriOtherText (as the user wrote it) with KugiriOther and a text that is
/// not empty, joined by "|" in this order.
[[nodiscard]] std::u16string SplitHeadingPattern(const NumeralTableOptions& options);

/// Result of FindSplitHeadings.
struct HeadingSearch {
  /// Code-unit index of each heading found, ascending; empty: no split.
  std::vector<std::int64_t> Starts;
  /// The regular-expression library stopped the search (its limits): what
  /// was found is not all there is, so no split may be made of it.
  bool Stopped = false;
  /// The library's message when the pattern does not compile; "" otherwise.
  std::u16string PatternError;
};

/// Every match of `headings` in `text`, without search options. An empty
/// pattern finds nothing. An empty match is no heading and is passed over
/// (a user's alternation ending in "|" would otherwise cut the text at every
/// character).
[[nodiscard]] HeadingSearch FindSplitHeadings(const std::u16string& text, const std::u16string& headings);

/// The parts of `text` for the heading positions `starts` (ascending, inside
/// the text): part k runs from starts[k] to starts[k + 1], the last to the
/// end of the text, and the first part begins at the start of the text, so
/// the text in front of the first heading belongs to it. One part per start;
/// none for no start.
[[nodiscard]] std::vector<std::u16string> SplitAtHeadings(const std::u16string& text,
                                                          const std::vector<std::int64_t>& starts);

/// The title of a part: its text up to the first paragraph mark, form feed or
/// tab; when longer than 30 code units, its first 29 (one less when that would
/// cut a surrogate pair) + "・・・".
[[nodiscard]] std::u16string PartTitle(const std::u16string& part);
