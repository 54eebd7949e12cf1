// recognition/ede/EdeEnginePatterns.h - the element-name engine's patterns of one pattern record, compiled and read once.
//
// The engine asks some twenty patterns, most of them built from the record's
// fields ("^" + numeral group, numeral group + "$", …), several times per
// numeral. Building, hashing and looking each one up per question cost as
// much as the questions; reading the shapes of the cut and quantity
// patterns per call cost more. Here every pattern the engine asks is built
// and compiled once per pattern set, the shapes are read once, and the
// answers the filters keep per character live as long as the set is in use
// (EdePatternSet::EngineCache, EdeEnginePatternsFor).
//
//   EdeEnginePatterns& e = EdeEnginePatternsFor(patterns);
//   CRegex re;
//   if (re.Test(e.numeralGroupWhole, text)) ...
//   if (e.numeralGroupAtEnd.Test(re, text)) ...
#pragma once

#include <string>

#include "foundation/regex/FilteredPattern.h"
#include "foundation/regex/Regex.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeQuantityTail.h"
#include "recognition/patterns/EdePatternSet.h"

class EdeEnginePatterns {
 public:
  /// Builds and compiles every pattern below from `p`'s fields.
  explicit EdeEnginePatterns(const EdePatternSet& p);

  // Searches and tests (no options). The numeral at the end is matched only
  // where a numeral can begin.
  FilteredPattern numeralGroupAtEnd;     ///< FugouGMatchPtn + "$"
  PreparedPattern numeralGroupAtStart;   ///< "^" + FugouGMatchPtn
  PreparedPattern numeralGroupWhole;     ///< "^" + FugouGMatchPtn + "$"
  FilteredPattern singleNumeralAtEnd;    ///< FugouMatchPtn + "$"
  PreparedPattern numeralCharAtEnd;      ///< "[" + FugouCharMatchPtn + "]$"
  PreparedPattern ordinalAtEnd;          ///< DaiGMatchPtn + "$"
  PreparedPattern ordinalAtStart;        ///< "^" + DaiGMatchPtn + "の?"
  // Abbreviations (ＣＰＵ): a text without a character one can end with is
  // answered without the library.
  FilteredPattern abbreviation;          ///< NotFugouButElm ("^.*(?:…)")
  FilteredPattern abbreviationAtStart;   ///< "^" + NotFugouButElm without its first three characters
  FilteredPattern abbreviationAtEnd;     ///< NotFugouButElm without its first three characters + "$"
  PreparedPattern dashAtStart;           ///< "^[" + DashPtn + "]"
  PreparedPattern pluralAfter;           ///< PluralFugouAfter
  PreparedPattern notNameStart;          ///< NotElmOneChar
  PreparedPattern noNumeralName;         ///< "^[図式約略]" + FugouGMatchPtn + "$"
  // Markings (MULTILINE, as a replace compiles them), tried only where a
  // match can begin.
  FilteredPattern guardSingle;           ///< GuardCommonRepGuardSingle
  FilteredPattern guardPlural;           ///< GuardCommonRepGuardPluralDaiG
  FilteredPattern abbreviationMarked;    ///< NotFugouButElm_mod
  // The cut with and without numeral characters, and the quantity step.
  EdeCutSearch cutWithNumerals;          ///< NotElmRepFugouCharMatchPtn
  EdeCutSearch cutPlain;                 ///< NotElmRepNull
  EdeQuantityTail quantity;              ///< NotElmAfterRepFugouCharMatchPtn
  // Kept as texts for a caller's own guard words.
  std::u16string guardCommon;            ///< GuardCommon
  std::u16string guardCommonPlaceholder; ///< GuardCommon_RepChar
};

/// The engine's patterns of `patterns`: kept with the record until one of
/// its fields changes (copies share them). A record that has none yet gets
/// those of an earlier record with the same fields, if one of the last four
/// pattern sets met had them (every operation loads a fresh record of the
/// same patterns), else new ones. Module state of one thread, like the
/// compiled-pattern cache; no answer about a text is kept.
EdeEnginePatterns& EdeEnginePatternsFor(const EdePatternSet& patterns);
