// normaldrive/drives/HitStartMatches.h - the normal drive's hits, each place matched once per run and its answer kept across the drive's restarts.
//
// The normal drive searches its source round after round: each new pair (or
// leading part of a longer name) cuts the source in front of the hit being
// read and adds texts to the search pattern, and the next round searches
// what is left with the grown pattern. Matching every place where a hit can
// begin again in every round repeats work whose answers have not changed.
// An answer at a place can change only
//  - where one of the texts new to the pattern begins, or where a chain of
//    leading parts leads to one (AnswersChangeOnlyWhereEntriesBegin), and
//  - behind the last unit in front of the new end that no pattern of the run
//    can step over (PatternMayConsume): a paragraph break or 【 for the
//    patterns the drive builds by default. An attempt that begins in front
//    of such a unit never looks behind it, so cutting the text there does not
//    change its answer.
// Every other answer is kept; the library is asked again only at the places
// above, and the round's hits come from the same walk over the places that
// CRegex::ExecuteGlobalAtStarts makes.
//
//   HitStartMatches hits(source);
//   for each round:
//     const auto& list = hits.Search(pattern, texts, leading, source.size(), end, keep);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/regex/MatchSet.h"
#include "foundation/regex/StartMatch.h"
#include "normaldrive/drives/HitStarts.h"

class HitStartMatches {
 public:
  /// `source`: the drive's whole search source (copied; the drive only ever
  /// cuts its own to a prefix).
  explicit HitStartMatches(std::u16string source);

  /// The hits of one round, in text order, as
  /// CRegex::ExecuteGlobalAtStartsUncut(pattern, source.substr(0, end),
  /// starts) finds them, where starts are the places at which one of `texts`
  /// begins and ends at or before `limit`:
  ///  - texts: every text a hit can begin with; a later round's list holds
  ///    the earlier round's as its beginning (the drive only appends);
  ///  - leading: the entries of the leading-attachment group in front of the
  ///    search word, likewise appended from round to round;
  ///  - limit: the length of the drive's cut source; end <= limit: what the
  ///    library sees of it (the cut source up to its first U+0000); neither
  ///    ever grows from round to round;
  ///  - keep: AnswersChangeOnlyWhereEntriesBegin holds for this round's
  ///    pattern. Answers are kept from one round to the next only when it
  ///    holds for both; otherwise every place reached is asked afresh.
  /// The pointers are valid until the next call. `aborted` is set when the
  /// library stopped at a place (the hits are those in front of it).
  const std::vector<const MatchSet*>& Search(const std::u16string& pattern,
                                             const std::vector<std::u16string>& texts,
                                             const std::vector<std::u16string>& leading, std::size_t limit,
                                             std::size_t end, bool keep, bool& aborted);

  /// Forgets every kept answer: the drive searched a round some other way.
  void ForgetAll();

  /// The whole source given at construction.
  [[nodiscard]] const std::u16string& Text() const { return finder_.Text(); }

  /// The library's anchored matches asked so far (for tests and benches).
  [[nodiscard]] std::int64_t Asked() const { return asked_; }

 private:
  void AddTexts(const std::vector<std::u16string>& texts);
  void ForgetChains(const std::vector<std::u16string>& leading);
  void ForgetBehindLastBarrier(std::size_t end);
  void Forget(std::int64_t place);

  HitStartFinder finder_;
  std::vector<std::int64_t> starts_;  // ascending: where a text of the run begins
  std::vector<std::size_t> shortest_;  // the shortest such text at each
  std::vector<StartMatch> kept_;
  std::vector<MatchSet> matches_;  // every match asked this run; kept_ refers into it
  std::vector<std::size_t> hitIndexes_;
  std::vector<const MatchSet*> hits_;
  std::size_t textsSeen_ = 0;
  std::size_t leadingSeen_ = 0;
  std::size_t lastEnd_ = SIZE_MAX;
  bool lastKept_ = false;
  std::int64_t lastGroups_ = 0;
  // Units that no pattern behind the kept answers can step over.
  bool crBarrier_ = true;
  bool bracketBarrier_ = true;
  std::int64_t asked_ = 0;
};
