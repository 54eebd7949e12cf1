// normaldrive/drives/HitStarts.h - where the hits of the normal drive's element search pattern can begin.
//
// The element search pattern is an alternation of the already-found texts
// (inside a numeral-group pattern) and the search word with its leading
// attached strings. Every hit therefore begins with one of a few plain texts,
// but the library cannot see that through the numeral-group pattern and
// tries every position of the document. The drive finds the positions where
// one of those texts begins itself and matches the pattern only there
// (CRegex::ExecuteGlobalAtStarts), which gives the same hits.
//
//   HitStartFinder finder(source);
//   if (HitsBeginWithTexts(pattern, w, preFound, elementOnly))
//     hits.ExecuteGlobalAtStarts(pattern, source, finder.Starts(texts, source.size()));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// True when every match of `pattern` provably begins with one of the texts
/// behind the pattern's parts, as the drive assembles it:
///  - `w`, the word part: the drive's leading-attachment pattern followed by
///    the width-variant pattern of the search word (built from escaped texts
///    by BuildPreFoundPtn and WidthVariantPattern), the last alternative of
///    `pattern`;
///  - `q`, the already-found part (PreFoundPtnAdd's plain form) or "".
/// With q, the alternative in front of w must begin with q itself (element-
/// name-only mode), or with a group that opens with q and has no alternative
/// of its own and no quantifier (normal mode), and the pattern must have no
/// further top-level alternative. Anything the check cannot read for sure (a
/// comment or option group, "\G", a U+0000, an unbalanced group or class, a
/// class that opens with "]") makes it false, and the drive then searches the
/// whole text as before. The pattern properties behind the rest of the
/// pattern come from the user's settings, so nothing else is assumed.
[[nodiscard]] bool HitsBeginWithTexts(std::u16string_view pattern, std::u16string_view w,
                                      std::u16string_view q, bool elementOnly);

/// True when, beyond HitsBeginWithTexts, an entry added to `q` or to the
/// leading-attachment group at the front of `w` can change the pattern's
/// answer at a place only where that entry begins, or (for the group, which
/// repeats) where a chain of the group's entries leads to where it begins:
/// `q` stands once in the pattern, as its first item, and nothing in the
/// pattern calls a group ("\g"), so q's alternatives are tried only where a
/// match begins and the group's only along its own repetitions. A new
/// alternative is compared with the text only after every earlier one has
/// failed there, and a literal that does not stand there fails, so the
/// answer elsewhere is what it was.
[[nodiscard]] bool AnswersChangeOnlyWhereEntriesBegin(std::u16string_view pattern, std::u16string_view w,
                                                      std::u16string_view q, bool elementOnly);

/// The positions in one text where given texts begin. The drive only ever
/// cuts its working text to a prefix, so the positions of each first
/// character are found once per drive run and reused by every search.
class HitStartFinder {
 public:
  /// Keeps its own copy of `text`.
  explicit HitStartFinder(std::u16string text);

  /// Ascending, without repeats: every index p at which one of `texts`
  /// begins and ends at or before `limit` (texts[i] == text.substr(p, its
  /// length), p + its length <= limit). Empty texts are ignored; a caller
  /// that has one cannot use the result as a list of every match start.
  [[nodiscard]] std::vector<std::int64_t> Starts(const std::vector<std::u16string>& texts,
                                                 std::size_t limit);

  /// Ascending: every index at which `t` (not empty) begins in the text.
  [[nodiscard]] std::vector<std::int64_t> Occurrences(const std::u16string& t);

  /// The text given at construction.
  [[nodiscard]] const std::u16string& Text() const { return text_; }

 private:
  const std::vector<std::int64_t>& PositionsOf(char16_t c);

  std::u16string text_;
  std::unordered_map<char16_t, std::vector<std::int64_t>> positions_;
};
