// foundation/regex/Regex.h - CRegex, the one way the kernel runs a regular expression.
//
// Patterns are Oniguruma regular expressions in Ruby syntax over UTF-16 text.
// A recogniser builds a CRegex as a local object, runs one or more operations
// and lets it go:
//
//   CRegex re;
//   if (re.ExecuteGlobal(u"(\\d+)", text) > 0) {
//     std::u16string first = re.MatchValue(0);      // whole match 0
//     std::u16string digits = re.SubMatchValue(0, 0); // its group 1
//   }
//   std::u16string out = re.Replace(u"(\\d+)", u"x12y345", u"<$1>");  // "x<12>y<345>"
//
// Texts and patterns end at their first U+0000. The matches of the last
// search or replace stay in the object until the next one.
//
// Failure: a pattern that does not compile finds nothing (count 0, no
// matches), tests false, and replaces to "ONIGURUMA_REGEXP_ERROR";
// CheckRegexSyntax gives the library's message for it. A search that the
// library stops (its retry limit against catastrophic backtracking, its stack
// limit) keeps the matches found so far and sets SearchAborted(); a replace
// stopped that way gives "ONIGURUMA_REGEXP_ERROR". Nothing here throws except
// the accessors for an index outside the matches (std::out_of_range) and
// std::bad_alloc.
//
// Empty matches: the next search after an empty match starts one character
// further on (a surrogate pair is one character); an empty match at the very
// end of the text is recorded. So "x*" on "ab" matches at 0, 1 and 2.
//
// Cost: compiled patterns are cached for the whole module by (pattern text,
// options), so the same pattern in many wrappers is compiled once; each
// wrapper also keeps the last pattern it ran, so asking one pattern many
// times through one wrapper costs a comparison of the pattern text per call
// (a PreparedPattern spares even that: the calls that take one find, test
// and match as the calls with its text). The library's match region and
// match parameter are made once per wrapper. The library is initialised once
// per module.
//
// Threads: the module has one thread (Word's). The cache is locked, but one
// CRegex must not be used from two threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/regex/MatchSet.h"
#include "foundation/regex/StartMatch.h"

class CompiledPattern;
struct CompileResult;

/// One pattern compiled once (no options), for a caller that asks it at many
/// places of a text: the CRegex calls that take it skip the pattern's
/// U+0000 cut, its comparison with the wrapper's last pattern and the
/// module cache's lookup, which for a pattern of a few hundred units cost
/// as much as an anchored match. Cheap to copy (shares the compile).
class PreparedPattern {
 public:
  /// The module's compile of `pattern` cut at its first U+0000, as every
  /// CRegex call compiles it; a pattern that does not compile gives a
  /// handle with Compiled() false, with which every call finds nothing.
  explicit PreparedPattern(const std::u16string& pattern);
  /// The module's compile of `pattern` with the MULTILINE option, as the
  /// replaces and the multiline searches compile it.
  [[nodiscard]] static PreparedPattern Multiline(const std::u16string& pattern);
  [[nodiscard]] bool Compiled() const { return compiled_ != nullptr; }
  /// The pattern's capture groups (each match holds one record per group
  /// beside the whole match); 0 when it does not compile.
  [[nodiscard]] int64_t CaptureGroups() const;

 private:
  friend class CRegex;
  PreparedPattern(const std::u16string& pattern, unsigned options);
  std::shared_ptr<const CompiledPattern> compiled_;
};

class CRegex {
 public:
  CRegex();
  ~CRegex();
  // One wrapper holds the matches of one piece of work; copying it would
  // suggest two independent searches share them. Build a new one instead.
  CRegex(const CRegex&) = delete;
  CRegex& operator=(const CRegex&) = delete;

  /// The text of a replace whose pattern does not compile or whose search the
  /// library stopped.
  static constexpr char16_t kRegexpError[] = u"ONIGURUMA_REGEXP_ERROR";

  // ---- Searches. Each returns the number of matches now in Matches(). ----

  /// All matches; "." does not match a line feed.
  int64_t ExecuteGlobal(const std::u16string& pattern, const std::u16string& text);
  /// As ExecuteGlobal.
  int64_t ExecuteGlobalRaw(const std::u16string& pattern, const std::u16string& text);
  /// All matches with the MULTILINE option ("." matches a line feed too;
  /// "^" and "$" always work per line).
  int64_t ExecuteGlobalMultiline(const std::u16string& pattern, const std::u16string& text);
  /// As ExecuteGlobalMultiline.
  int64_t ExecuteGlobalMultilineRaw(const std::u16string& pattern, const std::u16string& text);
  /// The first match only: 0 or 1.
  int64_t ExecuteFirst(const std::u16string& pattern, const std::u16string& text);
  /// As ExecuteFirst.
  int64_t ExecuteFirstRaw(const std::u16string& pattern, const std::u16string& text);
  /// As ExecuteFirst, the search beginning at the code unit `from` instead
  /// of the text's start; look-behind, "^" and "\b" still see the text in
  /// front of it. For a caller that knows no match can begin in front of
  /// `from` (and that `from` begins a character): then the match is the one
  /// ExecuteFirst finds, in work that does not grow with the text before it.
  /// `text` is taken as it is, not cut at a U+0000 (a caller that has read
  /// the text for one knows it). A `from` outside 0..its end finds nothing.
  int64_t ExecuteFirstFrom(const std::u16string& pattern, std::u16string_view text, int64_t from);
  /// All matches when global, else the first; MULTILINE when multiline.
  int64_t SearchFront(const std::u16string& pattern, const std::u16string& text, bool global,
                      bool multiline);
  /// The core of the searches: fills Matches() (emptied first) and SearchAborted().
  void Search(const std::u16string& pattern, const std::u16string& text, bool global,
              bool multiline);
  /// Counts every match that ExecuteGlobal finds and keeps only the first
  /// `keep` of them in Matches() (none for keep <= 0): the rest are counted
  /// and let go, so a pattern that matches at nearly every position of a long
  /// text holds `keep` match records, not one per match. SearchAborted() as
  /// for ExecuteGlobal; the count is then the number found before the stop.
  /// A pattern that does not compile counts 0.
  int64_t CountGlobal(const std::u16string& pattern, const std::u16string& text, int64_t keep);
  /// All matches without MULTILINE, exactly as ExecuteGlobal finds them,
  /// provided every match that ExecuteGlobal could find begins at one of
  /// `starts` (0-based code-unit indexes, ascending; others may be among
  /// them). Instead of searching every position, the pattern is matched
  /// anchored at each start that lies at or after where the next search
  /// would begin (the end of the previous match, one character on after an
  /// empty one); a start inside a surrogate pair or beyond the text's end
  /// (its first U+0000) is passed over. Look-behind and "^" see the whole
  /// text. "\G" would match at every start tried, so a caller must not rely
  /// on it. Each start tried gets the per-position retry budget; a start that
  /// the library stops ends the search, keeping the matches before it, and
  /// sets SearchAborted().
  /// Cost: one anchored match per start instead of a scan of the text, for a
  /// pattern that defeats the library's own fast search.
  int64_t ExecuteGlobalAtStarts(const std::u16string& pattern, const std::u16string& text,
                                const std::vector<int64_t>& starts);
  /// As ExecuteGlobalAtStarts, `text` taken as it is (not cut at a U+0000):
  /// for a caller that searches one long text again and again and cuts it
  /// once with SearchedText, where the overload above scans the whole text
  /// for a U+0000 at every call.
  int64_t ExecuteGlobalAtStartsUncut(const std::u16string& pattern, std::u16string_view text,
                                     const std::vector<int64_t>& starts);
  /// The part of `text` that every search sees: up to its first U+0000.
  static std::u16string_view SearchedText(std::u16string_view text);
  /// The matches ExecuteGlobalAtStartsUncut(pattern, text, starts) finds,
  /// with the answers at the starts kept by the caller: kept[i] belongs to
  /// starts[i] (kept must be as long as starts), and a kept match stands in
  /// `matches` at kept[i].match, spanning kept[i].begin to kept[i].end. An
  /// entry that is not kUnknown is taken as
  /// the library's answer at that start without asking it; an unknown one
  /// that the search reaches is asked and filled in (a match found is
  /// appended to `matches`). A start that the library stops stays unknown,
  /// ends the search and sets SearchAborted(). `hits` receives the indexes in
  /// `matches` of the search's matches, in text order; Matches() is emptied.
  /// A pattern that does not compile finds nothing and leaves `kept` as it
  /// is. The caller keeps an entry only while it knows that an anchored match
  /// of the pattern it passes, on the text it passes, at that start gives
  /// that answer. Returns the number of starts asked. Cost: one anchored
  /// match per unknown start reached; the rest is a walk over the starts.
  int64_t ExecuteGlobalAtKeptStarts(const PreparedPattern& pattern, std::u16string_view text,
                                    const std::vector<int64_t>& starts, std::vector<StartMatch>& kept,
                                    std::vector<MatchSet>& matches, std::vector<std::size_t>& hits);

  // ---- The same with a pattern compiled once: the options are the
  // handle's (none, or MULTILINE for PreparedPattern::Multiline), the text
  // is cut at its first U+0000 as above, and a handle that did not compile
  // finds nothing and tests false. ----

  /// As ExecuteFirst (ExecuteFirstRaw).
  int64_t ExecuteFirst(const PreparedPattern& pattern, const std::u16string& text);
  /// As ExecuteGlobal (ExecuteGlobalRaw); with a multiline handle, as
  /// ExecuteGlobalMultiline, which finds the matches that Replace replaces.
  int64_t ExecuteGlobal(const PreparedPattern& pattern, const std::u16string& text);
  /// As Test (TestRaw).
  bool Test(const PreparedPattern& pattern, const std::u16string& text);
  /// As ExecuteGlobalAtStartsUncut: `text` taken as it is.
  int64_t ExecuteGlobalAtStartsUncut(const PreparedPattern& pattern, std::u16string_view text,
                                     const std::vector<int64_t>& starts);
  /// As ExecuteGlobalAtStartsUncut, ending at the first match: the match
  /// ExecuteFirst finds, when every match begins at one of `starts`.
  int64_t ExecuteFirstAtStartsUncut(const PreparedPattern& pattern, std::u16string_view text,
                                    const std::vector<int64_t>& starts);

  // ---- Accessors of the last search or replace. Match index i is 0-based;
  // an i outside 0..count-1 or a group outside the match throws
  // std::out_of_range. None of them searches. ----

  /// Text of match i.
  [[nodiscard]] std::u16string MatchValue(int64_t i) const;
  /// 0-based UTF-16 code-unit index of the start of match i (CharIndex).
  [[nodiscard]] int64_t MatchFirstIndex(int64_t i) const;
  /// Length of match i in UTF-16 code units.
  [[nodiscard]] int64_t MatchLength(int64_t i) const;
  /// Number of capture groups of match i (its groups minus the whole match).
  [[nodiscard]] int64_t SubMatchCount(int64_t i) const;
  /// Text of capture group g + 1 of match i (g = 0 is group 1); "" for a
  /// group that did not take part.
  [[nodiscard]] std::u16string SubMatchValue(int64_t i, int64_t g) const;
  /// Every match of the last search or replace, in text order.
  [[nodiscard]] const std::vector<MatchSet>& Matches() const { return matches_; }
  /// True when the last search or replace was stopped by a library error
  /// (retry or stack limit) instead of reaching the end of the text; false
  /// after a complete search and after a pattern that does not compile.
  [[nodiscard]] bool SearchAborted() const { return aborted_; }

  // ---- One-call helpers: search all matches without MULTILINE (filling
  // Matches() as ExecuteGlobal does), then read. They check the match index
  // themselves and give "" for one out of range; the group index is not
  // checked (std::out_of_range). ----

  /// Text of match i; i = -1 is the last match; "" when nothing matches or i
  /// is not below the match count.
  std::u16string GetMatch(const std::u16string& pattern, const std::u16string& text, int64_t i);
  /// GetMatch with i = 0.
  std::u16string GetMatchV(const std::u16string& pattern, const std::u16string& text);
  /// GetMatch with i = 0.
  std::u16string GetFirstMatch(const std::u16string& pattern, const std::u16string& text);
  /// Group g + 1 of match i; i = -1 is the last match, g = -1 the last group;
  /// "" when nothing matches, i is not below the count, or the match has no
  /// capture group.
  std::u16string GetSubMatch(const std::u16string& pattern, const std::u16string& text,
                             int64_t i, int64_t g);
  /// GetSubMatch with i = 0, g = 0: group 1 of the first match.
  std::u16string GetSubMatchV(const std::u16string& pattern, const std::u16string& text);
  /// As GetSubMatch.
  std::u16string GetSubMatchEx(const std::u16string& pattern, const std::u16string& text,
                               int64_t i, int64_t g);
  /// As GetSubMatchV.
  std::u16string GetSubMatchExV(const std::u16string& pattern, const std::u16string& text);

  // ---- Replace all matches (always with MULTILINE). Template rules: a
  // template without "$" is used unchanged; otherwise "\\" gives "\", "\$"
  // gives "$", "$1".."$9" give that group's text ("" when the group did not
  // take part or the pattern has no such group), and any other character is
  // copied, so "$0", a final "$" stay literal and "$12" is group 1 then "2". ----

  /// The rewritten text (the text unchanged when nothing matches).
  std::u16string Replace(const std::u16string& pattern, const std::u16string& text,
                         const std::u16string& replacement);
  /// As Replace; replaced is set to true when at least one match was replaced.
  std::u16string ReplaceCount(const std::u16string& pattern, const std::u16string& text,
                              const std::u16string& replacement, bool& replaced);
  /// As Replace.
  std::u16string ReplaceSimple(const std::u16string& pattern, const std::u16string& text,
                               const std::u16string& replacement);
  /// As ReplaceCount.
  std::u16string ReplaceSimpleEx(const std::u16string& pattern, const std::u16string& text,
                                 const std::u16string& replacement, bool& replaced);
  /// The core of the replaces; count is the number of matches replaced (0 on
  /// any failure). Fills Matches() with Replacement/ReplacementBytes and
  /// CharIndex 0.
  std::u16string ReplaceCore(const std::u16string& pattern, const std::u16string& text,
                             const std::u16string& replacement, int64_t& count);

  // ---- Tests and checks; they leave Matches() untouched. ----

  /// True when the pattern matches somewhere in the text (no MULTILINE);
  /// false also when it does not compile or the library stops the search.
  bool Test(const std::u16string& pattern, const std::u16string& text);
  /// As Test.
  bool TestRaw(const std::u16string& pattern, const std::u16string& text);
  /// Byte offset of the first match, or -1 (no match, bad pattern, library error).
  int64_t TestCore(const std::u16string& pattern, const std::u16string& text);
  /// Test on the first `length` code units of `text` without copying them:
  /// the same answer as Test(pattern, text.substr(0, length)) when those
  /// units hold no U+0000 (they are taken as they are; a caller cuts the
  /// text at its first U+0000 once). A length beyond the text is cut to it.
  /// Cost: one search of that prefix; a pattern whose every match must end
  /// at the prefix's end ("(?:…)\z") with a bounded length is tried only that
  /// far back from the end, whatever the length of the prefix.
  bool TestPrefix(const std::u16string& pattern, std::u16string_view text, int64_t length);
  /// As TestPrefix with a pattern compiled once.
  bool TestPrefix(const PreparedPattern& pattern, std::u16string_view text, int64_t length);
  /// Length in code units of the match that begins exactly at `at` (an
  /// anchored match; look-behind and "^" see the text before `at`), or -1
  /// when none begins there, the pattern does not compile or the library
  /// stops. `text` is taken as it is, as for TestPrefix.
  int64_t MatchLengthAt(const std::u16string& pattern, std::u16string_view text, int64_t at);
  /// As MatchLengthAt with a pattern compiled once.
  int64_t MatchLengthAt(const PreparedPattern& pattern, std::u16string_view text, int64_t at);
  /// What MatchLengthAt does not tell apart: kNoMatchAt when no match begins
  /// at `at` (or the pattern did not compile), kStoppedAt when the library
  /// stopped, else the length of the match.
  static constexpr int64_t kNoMatchAt = -1;
  static constexpr int64_t kStoppedAt = -2;
  int64_t AnchoredMatchAt(const PreparedPattern& pattern, std::u16string_view text, int64_t at);

  /// "" when the pattern compiles (no options), else the library's English
  /// message for the error, e.g. "unmatched close parenthesis".
  static std::u16string CheckRegexSyntax(const std::u16string& pattern);
  /// The library's version, as onig_version() gives it ("6.9.8").
  static std::u16string VersionText();
  /// The library's own attribution (years and author) as onig_copyright()
  /// states it, without its leading "name version : ".
  static std::u16string CopyrightText();

 private:
  // The module's compile of `pattern`, the last one kept in this object.
  CompileResult Compile(std::u16string_view pattern, unsigned options);
  // The library's match region and match parameter, made at the first
  // search and reused by every later one of this object.
  struct Scratch;
  Scratch& Work();
  // The searches with a compiled pattern (null: none), text already cut.
  void SearchWith(const CompiledPattern* compiled, std::u16string_view subject, bool global);
  // Byte offset of the first match (TestCore) with a compiled pattern, or -1.
  int64_t TestWith(const CompiledPattern* compiled, std::u16string_view subject);
  // TestPrefix and MatchLengthAt with a compiled pattern (null: none).
  bool TestPrefixWith(const CompiledPattern* compiled, std::u16string_view text, int64_t length);
  int64_t MatchLengthWith(const CompiledPattern* compiled, std::u16string_view text, int64_t at);
  int64_t AnchoredMatchWith(const CompiledPattern* compiled, std::u16string_view text, int64_t at);
  // ExecuteGlobalAtStartsUncut with a compiled pattern (null: none).
  int64_t AtStartsWith(const CompiledPattern* compiled, std::u16string_view text,
                       const std::vector<int64_t>& starts, bool global = true);

  std::vector<MatchSet> matches_;
  bool aborted_ = false;
  std::u16string memoPattern_;
  unsigned memoOptions_ = 0;
  std::shared_ptr<const CompiledPattern> memo_;
  std::unique_ptr<Scratch> scratch_;
};
