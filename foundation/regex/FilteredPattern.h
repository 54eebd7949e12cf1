// foundation/regex/FilteredPattern.h - a pattern asked only where its first and last characters allow a match.
//
// The library skips ahead to where a match can begin only when it can read
// that off the pattern; an alternation of many words and classes (the guard
// words of the element-name engine) defeats it, and every position of the
// text is tried against every alternative. The pattern's text tells which
// characters a match can begin and end with (MatchEndsShape); the library's
// answer for each character is kept (CharacterMemo). A global search then
// matches the pattern anchored only where a match can begin
// (CRegex::ExecuteGlobalAtStartsUncut), and a first search or a test on a
// text that holds no character a match can end with is answered without
// the library: the same matches as the plain searches.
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
  /// `pattern` compiled once, with MULTILINE when `multiline`; its shape
  /// read once.
  FilteredPattern(const std::u16string& pattern, bool multiline);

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

  PreparedPattern pattern_;
  struct Ends {
    Ends(CharacterMemo f, CharacterMemo l) : first(std::move(f)), last(std::move(l)) {}
    CharacterMemo first;
    CharacterMemo last;
  };
  std::optional<Ends> ends_;     // when the shape tells
  std::vector<int64_t> starts_;  // kept to spare an allocation per search
};
