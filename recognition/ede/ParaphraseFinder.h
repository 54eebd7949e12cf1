// recognition/ede/ParaphraseFinder.h - other element names under which a claim term appears with a reference numeral.
//
// A claim may name a part with a term that the embodiment never pairs with a
// numeral, while the embodiment names the same part differently and gives
// that name a numeral: 「制御手段としての制御部１０が」, 「制御部１０は、制御手段
// である。」, 「制御部（制御手段）１０」. For each occurrence of the term the
// finder checks with the element-name engine and the dummy numeral "１" that
// the term stands there as a whole element name (two conditions), then tries
// four sentence patterns around it; each success is a pair (element name,
// numeral).
//
//   ParaphraseFinder finder;
//   finder.SetPatterns(patterns);          // the composed default set
//   finder.Detect(u"制御手段", u"制御手段としての制御部１０が動く。");
//   finder.GetResults().GetAt(0);          // {制御部, １０}
//
// Every step is written to the attached internal log as one sentence; without
// a log the results are the same. The engine only ever sees the sentence of
// one occurrence, and the sentences are found in one pass over the text: a
// search costs time in proportion to the text's length (plus the engine's
// runs), not to its square. Nothing is kept between searches but the results.
#pragma once

#include <string>

#include "recognition/ede/ClaimTermPairList.h"
#include "recognition/patterns/EdePatternSet.h"

class InternalLog;

class ParaphraseFinder {
 public:
  /// Empty pattern set, no results, no log.
  ParaphraseFinder() = default;

  /// Copies a filled pattern set in.
  void SetPatterns(EdePatternSet patterns) { patterns_ = std::move(patterns); }
  /// Attaches an internal log (not owned; it must outlive every search), or
  /// none with nullptr.
  void SetLog(InternalLog* log) { log_ = log; }

  /// Clears the results, then looks at every occurrence of `term` in `text`
  /// (exact substring search, left to right, without overlaps) and adds the
  /// pair found at each, each distinct pair once, in order of discovery. An
  /// empty term finds nothing.
  void Detect(const std::u16string& term, const std::u16string& text);

  /// A copy of the results of the last Detect.
  [[nodiscard]] TermPairList GetResults() const { return results_; }

  /// The paraphrase around one occurrence: `front` is the sentence part in
  /// front of the term, `back` the part behind it. Tries, in this order, an
  /// apposition behind the term (としての…), a copula behind it (…である。)
  /// with the element in front, the term in parentheses behind the element,
  /// and a numeral right behind the term. Returns the first (element name,
  /// numeral) found; First is empty when none is.
  TermPair DetectAt(const std::u16string& front, const std::u16string& term,
                    const std::u16string& back);

  /// Adds one line to the attached log; nothing without one.
  void Log(const std::u16string& line);

 private:
  TermPair AppositionAfterTerm(const std::u16string& back);
  TermPair CopulaAfterTerm(const std::u16string& front, const std::u16string& term,
                           const std::u16string& back);
  TermPair TermInParentheses(const std::u16string& front, const std::u16string& back);
  TermPair NumeralAfterTerm(const std::u16string& term, const std::u16string& back);
  /// The pair for `head` + a numeral that opens `back` after `prefix`,
  /// preferring the whole numeral group when it is longer.
  TermPair NumeralBehind(const std::u16string& head, const std::u16string& back,
                         const std::u16string& prefix);

  EdePatternSet patterns_;
  TermPairList results_;
  InternalLog* log_ = nullptr;
};
