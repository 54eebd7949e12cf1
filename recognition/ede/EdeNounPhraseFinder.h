// recognition/ede/EdeNounPhraseFinder.h - the noun-like phrases of a text without reference numerals.
//
// The finder walks a text (a claim, a selection), stops at every particle or
// conjunction (the trigger: が, の, に, から, 及び …), puts the dummy numeral
// "１" behind the text in front of the trigger and lets the element-name
// engine (EdeDetect) find the element name that would stand before a numeral
// there. A name found is tested against the prohibited words, loses certain
// trailing characters (駆動側 -> 駆動), takes a demonstrative in front of it
// (前記, 当該 …) into its span and is registered with its position; finds
// that overlap are resolved at the end. Phrases never span paragraphs (CR).
//
//   EdeNounPhraseFinder finder;
//   finder.SetPatterns(set);                      // from LoadPatternsFromMPattern
//   finder.FindNounPhrases(u"前記部材が回転する");  // 1
//   finder.GetResultList()[0];  // Phrase 部材, Demonstrative 前記, Start 1, End 4
//
// A trigger is looked for at each position itself (from position 2 on), never
// further on in the text. Positions are 1-based UTF-16 code units.
//
// Cost: one pass of the trigger pattern over the text, and one run of the
// engine per trigger on the paragraph up to it. No state is kept between
// searches except the results; each search replaces them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recognition/ede/EdeNounPhrase.h"
#include "recognition/patterns/EdePatternSet.h"

class CProgress;
class InternalLog;

class EdeNounPhraseFinder {
 public:
  /// Empty pattern set, no results.
  EdeNounPhraseFinder() = default;

  /// Copies a filled pattern set into the finder.
  void SetPatterns(EdePatternSet patterns);

  /// Attaches a progress window (not owned; it must outlive every search).
  /// Each registered phrase shows the running count and the phrase in it.
  /// The results are the same with and without it.
  void SetProgress(CProgress* progress) { progress_ = progress; }

  /// Attaches an internal log (not owned; it must outlive every search), or
  /// none with nullptr. Each step of a search is written to it as one
  /// sentence, one line per position walked; the results are the same with
  /// and without it.
  void SetLog(InternalLog* log) { log_ = log; }

  /// Adds one line to the attached log; nothing without one.
  void Log(const std::u16string& text);

  /// Searches `text` and replaces the results; returns their number (0 for a
  /// text without triggers or recognisable names).
  std::int64_t FindNounPhrases(const std::u16string& text);

  /// A copy of the results of the last search, in order of position.
  [[nodiscard]] std::vector<EdeNounPhrase> GetResultList() const { return Results; }

  /// The phrases found by the last search.
  std::vector<EdeNounPhrase> Results;

 private:
  EdePatternSet patterns_;
  CProgress* progress_ = nullptr;
  InternalLog* log_ = nullptr;
};
