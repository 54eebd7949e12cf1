// recognition/ede/EdeCutSearch.h - where the element name begins: the element-name engine's right-to-left cut.
//
// The element side of a text (the part in front of the numeral) comes with
// its protected words (guard words, abbreviations) wrapped in markers. The
// cut scans it from its end; at each place outside a protected word it asks
// whether the cut pattern matches the text in front of that place (with the
// closing markers taken out), and stops at the first place where it does.
//
//   const std::int64_t cut = EdeFindCut(marked, patterns.GetNotElmRepNull());
//   // the element name begins `cut` characters into the unmarked text
//
// Asked literally, every place costs a search of everything in front of it,
// and a paragraph without a cut character costs time quadratic in its
// length. The answers are the same, in work linear in the text, when the
// cut pattern ends with a top-level "$" (as NotElm and the patterns made
// from it do): every match then ends where "$" holds, that is at the end of
// the text in front of the place or before a line feed in it, so each place
// asks only "(?:pattern)\z", which the library tries no further back than
// the longest match of the pattern; the line feeds in the text are asked
// about once. A pattern of another shape, and a place that would cut a
// closing marker in two (only a text that itself holds the markers'
// characters in their order has one), are asked literally.
//
// Most places are not even asked: when the cut pattern cannot match the
// empty text, a match must end with a character that one of its last
// pieces can consume, and begin with one that one of its first pieces can
// (MatchEndsShape); the library's answers to these one-character questions
// are kept per character (CharacterMemo). A place behind any other
// character is no cut; at another, when the pattern's matches are bounded
// in length (BoundedLengthShape), the pattern is matched anchored only where
// such a match can begin and every character up to the place is one a
// match can take. An EdeCutSearch reads the shapes and compiles the
// patterns once, for every search with one cut pattern.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/regex/CharacterMemo.h"
#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"

/// The markers around protected words. They are inserted and removed inside
/// the engine only and never reach a result.
inline constexpr std::u16string_view kEdeOpenMarker = u"~\\^→";
inline constexpr std::u16string_view kEdeCloseMarker = u"←^\\~";

/// How many leading characters of the unmarked text lie in front of the
/// element name: the unmarked length of the longest tested prefix of
/// `marked` whose text (closing markers removed) `cutPattern` matches; 0
/// when there is none. A cut pattern that does not compile cuts nothing.
[[nodiscard]] std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern);

/// EdeFindCut for one cut pattern, prepared once: its shapes read, its
/// patterns compiled, the last-character answers kept across searches. Not
/// for two threads at once.
class EdeCutSearch {
 public:
  explicit EdeCutSearch(const std::u16string& cutPattern);
  /// As EdeFindCut(marked, cutPattern); `re` runs the searches.
  [[nodiscard]] std::int64_t Find(const std::u16string& marked, CRegex& re);

 private:
  friend class EdeCutPrefixTester;
  std::u16string pattern_;
  PreparedPattern literal_;               // the pattern as it is, for the places asked literally
  std::optional<LineEndShape> shape_;     // set only when "(?:pattern)\z" may be asked instead
  std::optional<PreparedPattern> atEnd_;  // "(?:pattern)\z"
  struct Ends {
    Ends(CharacterMemo f, CharacterMemo l, CharacterMemo a)
        : first(std::move(f)), last(std::move(l)), any(std::move(a)) {}
    CharacterMemo first;  // what a match can begin with
    CharacterMemo last;   // what a match can end with
    CharacterMemo any;    // what a match can take anywhere
  };
  std::optional<Ends> ends_;             // when the shape tells
  std::optional<std::int64_t> bound_;    // the longest a match can be, when the shape tells
};
