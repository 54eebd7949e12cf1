// foundation/regex/FilteredPattern.h - a pattern asked only where its first and last characters allow a match.
//
// The library skips ahead to where a match can begin only when it can read
// that off the pattern; an alternation of many words and classes (the guard
// words of the element-name engine) defeats it, and every position of the
// text is tried against every alternative. The pattern's text tells which
// characters a match can begin and end with (MatchEndsShape); the library's
// answer for each character is kept (CharacterMemo). A global search then
// matches the pattern anchored only where a match can begin
// (CRegex::ExecuteGlobalAtStartsUncut) and, when every match ends at a line
// end ("…$"), only where a run of characters the pattern can take reaches
// one; a first search and a test are either matched the same way or, for a
// pattern the library anchors itself, answered without the library on a
// text that holds no character a match can end with: the same matches as
// the plain searches.
//
//   FilteredPattern guard(guardPattern, true);
//   CRegex re;
//   guard.ExecuteGlobal(re, text);   // re.Matches() as re.ExecuteGlobalMultiline(guardPattern, text)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/regex/CharacterMemo.h"
#include "foundation/regex/Regex.h"

class FilteredPattern {
 public:
  /// How a first search and a test are filtered (a global search is always
  /// matched where a match can begin).
  enum class First {
    /// A text without a character a match can end with is answered at once;
    /// any other the library searches (for a pattern such as "^.*(?:…)",
    /// whose matches can begin anywhere and which the library anchors).
    kWhereAMatchCanEnd,
    /// The pattern is matched anchored where a match can begin, in order.
    kWhereAMatchCanBegin,
  };

  /// `pattern` compiled once, with MULTILINE when `multiline`; its shape
  /// read once.
  FilteredPattern(const std::u16string& pattern, bool multiline, First first = First::kWhereAMatchCanEnd);

  /// The compiled pattern, for the caller's other questions.
  [[nodiscard]] const PreparedPattern& Pattern() const { return pattern_; }

  // Each as the CRegex call with Pattern(): the same count, the same
  // matches in re.Matches(), while the library stops nowhere
  // (SearchAborted() then tells a stop where the library was asked). A
  // pattern without the shape is asked plainly. Not for two threads at once.

  /// As re.ExecuteGlobal(Pattern(), text).
  int64_t ExecuteGlobal(CRegex& re, const std::u16string& text);
  /// As re.ExecuteFirst(Pattern(), text).
  int64_t ExecuteFirst(CRegex& re, const std::u16string& text);
  /// As re.Test(Pattern(), text).
  bool Test(CRegex& re, const std::u16string& text);

 private:
  // False when no character of `subject` can end a match (nor is a surrogate).
  bool MayEndIn(CRegex& re, std::u16string_view subject);
  // Fills starts_ with where a match can begin; false (starts_ unusable)
  // when `subject` holds a high surrogate that no low one follows.
  bool FillStarts(CRegex& re, std::u16string_view subject);

  PreparedPattern pattern_;
  First firstBy_;
  struct Ends {
    Ends(CharacterMemo f, CharacterMemo l, CharacterMemo a)
        : first(std::move(f)), last(std::move(l)), any(std::move(a)) {}
    CharacterMemo first;
    CharacterMemo last;
    CharacterMemo any;
  };
  std::optional<Ends> ends_;     // when the shape tells
  bool lineEnd_ = false;         // every match ends where "$" holds (LineEndAnchoredShape)
  std::vector<int64_t> starts_;  // kept to spare an allocation per search
  std::vector<char> reaches_;    // kept likewise: a run of the pattern's characters reaches a line end
};
