// tests/normaldrive/drives/differential/HitStartMatchesDifferentialTest.cpp - the normal drive's hits with answers kept across restarts, against every place matched afresh in every round.
//
// The rounds are those of the drive on generated applications: the search
// source built around a caret, the search word, then round after round a
// pair of the document added to the already-found texts or a leading part of
// a longer name to the leading-attachment group, and the source cut in front
// of one of the last hits. In every round the kept answers must give exactly
// the hits that matching every place anew gives (the search as the drive
// made it before), in normal and element-name-only mode, and with templates
// under which the answers can be kept only in part or not at all.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <ostream>

#include "bench/gen/PatentDocGenerator.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Width.h"
#include "normaldrive/drives/HitStartMatches.h"
#include "normaldrive/drives/HitStarts.h"
#include "normaldrive/search/ElementSearchPattern.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "platform/com/Bstr.h"
#include "recognition/regions/SearchSource.h"
#include "tests/normaldrive/drives/DriveHarness.h"
#include "tests/normaldrive/drives/differential/GeneratedDocument.h"
#include "tests/support/TestText.h"

using drive_test::DriveHarness;
using testing_text::S;

namespace {

struct Hit {
  std::int64_t at = 0;
  std::vector<std::u16string> groups;
  bool operator==(const Hit&) const = default;
  friend void PrintTo(const Hit& h, std::ostream* os) {
    *os << h.at;
    for (const std::u16string& g : h.groups) *os << " [" << S(g) << "]";
  }
};

std::vector<Hit> Hits(const std::vector<const MatchSet*>& list) {
  std::vector<Hit> out;
  for (const MatchSet* m : list) {
    Hit h{m->CharIndex, {}};
    for (std::int64_t g = 0; g < m->Groups.Count(); ++g) h.groups.push_back(m->Groups.ItemAt(g).Text);
    out.push_back(h);
  }
  return out;
}

enum class Template { kDefault, kStepsOverAll, kTwoPlaceholders };

struct Totals {
  std::int64_t rounds = 0, hits = 0, keptRounds = 0, askedKept = 0, askedAfresh = 0;
};

// The drive's rounds on one source; every round compared.
void RunRounds(IMPattern& mp, std::u16string source, const std::u16string& word, bool elementOnly,
               const std::vector<vnbench::GeneratedElement>& elements, std::uint32_t seed, Totals& totals) {
  std::mt19937 random(seed);
  const std::size_t searchedEnd = CRegex::SearchedText(source).size();
  HitStartMatches kept(source);
  HitStartFinder finder(source);
  std::vector<std::u16string> texts = {word, HanToZen(word), ZenToHan(word)};
  std::vector<std::u16string> leading;
  std::u16string preFound, sentou;
  const std::u16string wordAlternative = WidthVariantPattern(word);
  for (int round = 0; round < 16; ++round) {
    const std::u16string w = sentou + wordAlternative;
    const std::u16string pattern =
        elementOnly ? ExpandFgPlaceholder(mp, w, preFound) : BuildElementSearchPtn(mp, w, preFound);
    ASSERT_TRUE(HitsBeginWithTexts(pattern, w, preFound, elementOnly));
    const bool keep = AnswersChangeOnlyWhereEntriesBegin(pattern, w, preFound, elementOnly);
    const std::size_t end = std::min(source.size(), searchedEnd);

    CRegex afresh;
    const std::vector<std::int64_t> starts = finder.Starts(texts, source.size());
    const std::int64_t n =
        afresh.ExecuteGlobalAtStartsUncut(pattern, std::u16string_view(source).substr(0, end), starts);
    std::vector<const MatchSet*> want;
    for (const MatchSet& m : afresh.Matches()) want.push_back(&m);
    const std::int64_t askedBefore = kept.Asked();
    bool aborted = false;
    const std::vector<Hit> got = Hits(kept.Search(pattern, texts, leading, source.size(), end, keep, aborted));
    SCOPED_TRACE("round " + std::to_string(round) + (elementOnly ? ", element only" : "") + ", pattern " +
                 S(pattern.substr(0, 60)));
    ASSERT_EQ(got, Hits(want));
    EXPECT_EQ(aborted, afresh.SearchAborted());
    ++totals.rounds;
    totals.hits += n;
    if (round > 0 && keep) {
      ++totals.keptRounds;
      totals.askedKept += kept.Asked() - askedBefore;
      totals.askedAfresh += static_cast<std::int64_t>(starts.size());
    }
    if (n == 0) return;

    // One of the last hits is read: its start is the cut.
    const std::int64_t pick = n - 1 - static_cast<std::int64_t>(random() % std::min<std::uint32_t>(4, n));
    const std::int64_t s = afresh.MatchFirstIndex(pick);
    if (random() % 3 == 0 && s >= 2) {
      // A longer name around the word: its leading part is learnt, the
      // source cut in front of it.
      const std::size_t k = 1 + random() % 2;
      const std::u16string part = source.substr(static_cast<std::size_t>(s) - k, k);
      if (part.find(u'\r') == std::u16string::npos && part.find(u' ') == std::u16string::npos) {
        leading.push_back(part);
        texts.push_back(part);
        sentou = BuildPreFoundPtn(sentou, part);
        source.resize(static_cast<std::size_t>(s) - k);
        continue;
      }
    }
    // A new pair: one of the document's, or (as the drive finds them) the
    // text that begins at the hit, the word and what follows it.
    const std::u16string pair =
        random() % 2 == 0
            ? elements[random() % elements.size()].Name + elements[random() % elements.size()].Numeral
            : source.substr(static_cast<std::size_t>(s), word.size() + 1 + random() % 3);
    texts.push_back(pair);
    PreFoundPtnAdd(preFound, pair);
    source.resize(static_cast<std::size_t>(s));
  }
}

void SetTemplate(IMPattern& mp, Template t) {
  if (t == Template::kDefault) return;
  const platform::Bstr atatat(t == Template::kStepsOverAll ? u"@@@(?:.[０-９])?" : u"@@@(?:と@@@)?");
  mp.put_FugouGMatchPtn_atatat(atatat.Get());
  const platform::Bstr terminate(t == Template::kStepsOverAll ? u"(?:.|@fg@)" : u"(?:@fg@|と)");
  mp.put_ElementTerminate(terminate.Get());
}

TEST(HitStartMatchesDifferential, KeptAnswersGiveTheHitsOfEveryPlaceAskedAfresh) {
  const GeneratedDocument docs[] = {{31, 40'000, true}, {32, 80'000, false}, {33, 160'000, true}};
  Totals defaults;
  for (const Template t : {Template::kDefault, Template::kStepsOverAll, Template::kTwoPlaceholders}) {
    DriveHarness h;
    IMPattern& mp = h.Api().MPatternObject();
    SetTemplate(mp, t);
    Totals totals;
    for (const GeneratedDocument& d : docs) {
      const vnbench::GeneratedApplication app = Generate(d);
      const std::u16string& text = app.Text;
      for (int percent : {40, 95}) {
        const std::size_t caret = text.rfind(u'\r', text.size() * static_cast<std::size_t>(percent) / 100);
        std::u16string source =
            SplitSearchSource(SearchSourceSettings{}, text.substr(0, caret) + u"\r", text.substr(caret));
        if (percent == 40) source.insert(source.size() * 3 / 4, 1, u'\0');  // the library sees less
        for (std::size_t e = 0; e < 3; ++e) {
          const vnbench::GeneratedElement& el = app.Elements[(e + 1) * app.Elements.size() / 4];
          const std::u16string word = e == 2 ? el.Name.substr(el.Name.size() - 2) : el.Name.substr(0, 2);
          for (const bool elementOnly : {false, true}) {
            SCOPED_TRACE("template " + std::to_string(static_cast<int>(t)) + ", seed " + std::to_string(d.seed) +
                         ", caret " + std::to_string(percent) + "%, word " + S(word));
            RunRounds(mp, source, word, elementOnly, app.Elements,
                      static_cast<std::uint32_t>(d.seed * 7 + e * 3 + percent), totals);
            if (HasFatalFailure()) return;
          }
        }
      }
    }
    EXPECT_GT(totals.rounds, 100);
    EXPECT_GT(totals.hits, 1000);
    if (t == Template::kDefault) defaults = totals;
  }
  // Kept across rounds, the answers are asked far less often than there are
  // places: only where a new text begins (here often: the rounds add
  // frequent pairs and one-character leading parts) and in the last
  // paragraph, or all again when the pattern gains groups.
  EXPECT_GT(defaults.keptRounds, 50);
  EXPECT_LT(defaults.askedKept * 4, defaults.askedAfresh);
}

}  // namespace
