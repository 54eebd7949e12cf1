// tests/recognition/ede/differential/EdeSearchesDifferentialTest.cpp - the prepared cut and quantity searches against the searches as they stood, on drawn patterns and texts.
//
// The cut now skips places behind a character no match can end with and
// matches the pattern anchored only where a bounded match can begin; the
// quantity step asks the rest only where it can begin; both keep the
// library's per-character answers across searches. Cut patterns and
// quantity patterns are drawn from pieces of every kind those readings
// meet (classes, literals, escapes, optional and repeated parts, look-
// arounds, anchors, surrogate pairs, unbounded parts), texts from the
// characters they name, line feeds, U+0000 and the markers. One prepared
// search answers many texts, as it does for a whole document.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeQuantityTail.h"
#include "tests/recognition/ede/differential/ReferenceEde.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

std::u16string Draw(std::mt19937& rng, const std::vector<std::u16string>& pieces, int count) {
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::u16string out;
  for (int i = 0; i < count; ++i) out += pieces[pick(rng)];
  return out;
}

// Alternatives of a cut pattern "(?:a|b|…)$".
const std::vector<std::u16string> kCutAlternatives = {
    u"[、の]", u"なお", u"請求項", u"形態例?", u"(実施の?)?形態", u"[さら]れ[たて]?", u"\\.", u"Fig\\.",
    u"[０-９][/／]", u"\U00020BB7", u"お\U00020BB7", u"あ(?=お)", u"(?<=制)御", u"\\d{2}", u"ん+",
    u"(?:ため)*の", u".の", u"\\n", u"^制", u"→",
};

std::u16string CutPattern(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(1, 4);
  std::u16string out = u"(?:";
  const int n = count(rng);
  for (int i = 0; i < n; ++i) out += (i ? u"|" : u"") + Draw(rng, kCutAlternatives, 1);
  return out + u")$";
}

TEST(EdeSearchesDifferential, CutAsBefore) {
  const std::u16string open(kEdeOpenMarker), close(kEdeCloseMarker);
  const std::vector<std::u16string> pieces = {
      u"あ", u"お", u"な", u"制", u"御", u"、", u"の", u"請求項", u"形態", u"例", u"れ", u"た", u"１", u"/",
      u".", u"F", u"ig", u"ん", u"→", u"\n", std::u16string(1, u'\0'), u"\U00020BB7",
      std::u16string(1, char16_t{0xD840}),  // a high surrogate that no low one may follow
      open + u"逃がし" + close, open + u"ＣＰＵ" + close, u"←^\\~\\^→",
  };
  std::vector<std::u16string> patterns = {testing_patterns::DefaultPatterns().GetNotElmRepNull(),
                                          testing_patterns::DefaultPatterns().GetNotElmRepFugouCharMatchPtn()};
  std::mt19937 rng(54);
  for (int i = 0; i < 60; ++i) patterns.push_back(CutPattern(rng));
  std::uniform_int_distribution<int> length(0, 30);
  for (const std::u16string& pattern : patterns) {
    EdeCutSearch search(pattern);
    CRegex re;
    for (int round = 0; round < 60; ++round) {
      const std::u16string marked = Draw(rng, pieces, length(rng));
      SCOPED_TRACE(S(pattern) + " | " + S(marked));
      ASSERT_EQ(search.Find(marked, re), reference_ede::EdeFindCut(marked, pattern));
    }
  }
}

TEST(EdeSearchesDifferential, QuantityTailAsBefore) {
  const std::vector<std::u16string> rests = {
      u"(?:個|枚|ｒａｄ)", u"(?:つ(?!まり)|\\.)", u"個?", u"(?=は)", u"\\n", u"(?:メートル|[個箇]所)",
      u"\U00020BB7", u"(?:ミリ)+", u".", u"",
  };
  const std::vector<std::u16string> classes = {u"[０-９ａ]", u"[０-９\\n]", u"[０-９\U00020BB7．]", u"[^個]"};
  std::vector<std::u16string> patterns = {testing_patterns::DefaultPatterns().GetNotElmAfterRepFugouCharMatchPtn()};
  for (const std::u16string& c : classes) {
    for (const std::u16string& r : rests) patterns.push_back(u"^" + c + u"+" + r);
  }
  const std::vector<std::u16string> pieces = {u"１", u"０", u"ａ", u"個", u"枚", u"ｒａｄ", u"つまり", u"つ",
                                              u".", u"．", u"は", u"\n", u"メートル", u"箇所", u"ミリ",
                                              u"\U00020BB7", std::u16string(1, u'\0'),
                                              std::u16string(1, char16_t{0xD840})};
  std::mt19937 rng(47);
  std::uniform_int_distribution<int> textLength(0, 12), followingLength(0, 6), numeral(0, 14);
  for (const std::u16string& pattern : patterns) {
    EdeQuantityTail tail(pattern);
    CRegex re;
    for (int round = 0; round < 80; ++round) {
      const std::u16string text = Draw(rng, pieces, textLength(rng));
      const std::u16string following = Draw(rng, pieces, followingLength(rng));
      const std::int64_t n = numeral(rng);
      SCOPED_TRACE(S(pattern) + " | " + S(text) + " | " + std::to_string(n) + " | " + S(following));
      ASSERT_EQ(tail.Longest(text, n, following, re),
                reference_ede::EdeLongestQuantityTail(text, n, following, pattern));
    }
  }
}

}  // namespace
