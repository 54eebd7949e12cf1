#include "recognition/ede/EdeEnginePatterns.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "recognition/ede/EdeRecognize.h"

namespace {

// NotFugouButElm without its leading "^.*" ("" when it is shorter).
std::u16string AbbreviationWords(const std::u16string& notFugouButElm) {
  return notFugouButElm.size() < 4 ? std::u16string() : notFugouButElm.substr(3);
}

}  // namespace

EdeEnginePatterns::EdeEnginePatterns(const EdePatternSet& p)
    : numeralGroupAtEnd(p.GetFugouGMatchPtn() + u"$", false, FilteredPattern::First::kWhereAMatchCanBegin),
      numeralGroupAtStart(u"^" + p.GetFugouGMatchPtn()),
      numeralGroupWhole(u"^" + p.GetFugouGMatchPtn() + u"$"),
      singleNumeralAtEnd(p.GetFugouMatchPtn() + u"$", false, FilteredPattern::First::kWhereAMatchCanBegin),
      numeralCharAtEnd(u"[" + p.GetFugouCharMatchPtn() + u"]$"),
      ordinalAtEnd(p.GetDaiGMatchPtn() + u"$"),
      ordinalAtStart(u"^" + p.GetDaiGMatchPtn() + u"の?"),
      abbreviation(p.GetNotFugouButElm(), false),
      abbreviationAtStart(u"^" + AbbreviationWords(p.GetNotFugouButElm()), false),
      abbreviationAtEnd(AbbreviationWords(p.GetNotFugouButElm()) + u"$", false),
      dashAtStart(u"^[" + p.GetDashPtn() + u"]"),
      pluralAfter(p.GetPluralFugouAfter()),
      notNameStart(p.GetNotElmOneChar()),
      noNumeralName(u"^[" + std::u16string(kEdeNoNumeralNames) + u"]" + p.GetFugouGMatchPtn() + u"$"),
      guardSingle(p.GetGuardCommonRepGuardSingle(), true),
      guardPlural(p.GetGuardCommonRepGuardPluralDaiG(), true),
      abbreviationMarked(p.GetNotFugouButElm_mod(), true),
      cutWithNumerals(p.GetNotElmRepFugouCharMatchPtn()),
      cutPlain(p.GetNotElmRepNull()),
      quantity(p.GetNotElmAfterRepFugouCharMatchPtn()),
      guardCommon(p.GetGuardCommon()),
      guardCommonPlaceholder(p.GetGuardCommon_RepChar()) {}

EdeEnginePatterns& EdeEnginePatternsFor(const EdePatternSet& patterns) {
  if (patterns.EngineCache()) return *patterns.EngineCache();
  // The records of the last few pattern sets the engine met, newest first:
  // every activation loads a fresh record with the same fields.
  struct Kept {
    EdePatternSet fields;
    std::shared_ptr<EdeEnginePatterns> engine;
  };
  // Made after the library's compiled-pattern cache (a wrapper starts it),
  // so that it is let go before the library ends.
  static std::vector<Kept> kept = [] {
    const CRegex starter;
    return std::vector<Kept>();
  }();
  constexpr std::size_t kMaxKept = 4;
  auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.fields == patterns; });
  if (it == kept.end()) {
    if (kept.size() == kMaxKept) kept.pop_back();
    kept.insert(kept.begin(), Kept{patterns, std::make_shared<EdeEnginePatterns>(patterns)});
  } else {
    std::rotate(kept.begin(), it, it + 1);
  }
  patterns.SetEngineCache(kept.front().engine);
  return *kept.front().engine;
}
