// tests/recognition/ede/EdeLinearSearchTest.cpp - the engine's cut and quantity searches against their literal forms.
//
// Both searches give the answers that testing every prefix (the cut) or
// every numeral tail (the quantity) literally gives, on texts built from the
// characters that matter: cut characters and names, line feeds, U+0000,
// surrogate pairs, the markers and their characters out of order, for the
// built-in patterns and for patterns of other shapes.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeQuantityTail.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;

namespace {

// The cut exactly as the engine has always scanned: one literal test per place.
std::int64_t LiteralCut(const std::u16string& marked, const std::u16string& cutPattern) {
  CRegex re;
  const std::int64_t m = 4;
  std::int64_t l = static_cast<std::int64_t>(marked.size());
  bool inside = false;
  while (l > 0) {
    const std::u16string prefix = marked.substr(0, static_cast<std::size_t>(l));
    const std::u16string tail4 = Right(prefix, 4);
    if (tail4 == kEdeCloseMarker) {
      inside = true;
      l -= m - 1;
    } else if (!inside) {
      std::u16string candidate = prefix;
      ReplaceAll(candidate, kEdeCloseMarker, u"");
      if (re.TestRaw(cutPattern, candidate)) {
        std::u16string unmarked = prefix;
        ReplaceAll(unmarked, kEdeOpenMarker, u"");
        ReplaceAll(unmarked, kEdeCloseMarker, u"");
        return static_cast<std::int64_t>(unmarked.size());
      }
    }
    if (tail4 == kEdeOpenMarker) {
      inside = false;
      l -= m - 1;
    }
    --l;
  }
  return 0;
}

std::int64_t LiteralQuantityTail(const std::u16string& text, std::int64_t n, const std::u16string& following,
                                 const std::u16string& pattern) {
  CRegex re;
  for (std::int64_t k = n; k >= 1; --k)
    if (re.TestRaw(pattern, Right(text, static_cast<std::uint64_t>(k)) + following)) return k;
  return 0;
}

// A text of `length` pieces drawn from `pieces`.
std::u16string Draw(std::mt19937& rng, const std::vector<std::u16string>& pieces, int length) {
  std::u16string out;
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  for (int i = 0; i < length; ++i) out += pieces[pick(rng)];
  return out;
}

TEST(EdeLinearSearch, CutGivesTheLiteralAnswers) {
  const EdePatternSet& p = DefaultPatterns();
  const std::u16string open(kEdeOpenMarker), close(kEdeCloseMarker);
  const std::vector<std::u16string> pieces = {
      u"あ", u"お", u"制", u"御", u"、", u"の", u"請求項", u"実施の形態", u"１", u"Ｃ", u"\n", u"\n",
      std::u16string(1, u'\0'), u"\U0001F600", u"→", u"~", u"←", u"^", u"\\",
      open + u"逃がし" + close, open + u"ＣＰＵ" + close, u"←^\\~\\^→",  // a closing marker run into an opening one
  };
  const std::vector<std::u16string> patterns = {
      p.GetNotElmRepNull(),
      p.GetNotElmRepFugouCharMatchPtn(),
      u"(?:あ(?=お)|[、の])$",     // looks ahead: literal once a line feed is in the text
      u"(?:^制|請求項\\n?)$",
      u"[、の]",                   // no "$": every place literally
      u"、$|の",
      u"(?:→|(?<=制)御)$",
      u"(?:$",                     // does not compile: no cut
  };
  std::mt19937 rng(19);
  std::uniform_int_distribution<int> length(0, 24);
  for (const std::u16string& pattern : patterns) {
    for (int round = 0; round < 150; ++round) {
      const std::u16string marked = Draw(rng, pieces, length(rng));
      SCOPED_TRACE(S(pattern) + " | " + S(marked));
      ASSERT_EQ(EdeFindCut(marked, pattern), LiteralCut(marked, pattern));
    }
  }
}

TEST(EdeLinearSearch, QuantityTailGivesTheLiteralAnswers) {
  const EdePatternSet& p = DefaultPatterns();
  const std::vector<std::u16string> pieces = {u"１", u"０", u"ｒ", u"ａ", u"ｄ", u"個", u"、", u"．", u"\n",
                                              u"は", u"\U0001F600", std::u16string(1, u'\0')};
  const std::vector<std::u16string> patterns = {
      p.GetNotElmAfterRepFugouCharMatchPtn(),
      u"^[０-９ｒａｄ]+(?:個|ｒａｄ|\\n)",
      u"^[０-９\\n]+?(?=は)",
      u"^[０-９]+",
      u"^[\U0001F600０]+個",
      u"^[０-９]++個",          // possessive: literal
      u"^[０-９]+(?<=０)個",    // looks behind: literal
      u"[０-９]+個",            // no "^": literal
  };
  std::mt19937 rng(47);
  std::uniform_int_distribution<int> textLength(0, 16), followingLength(0, 5), numeral(1, 20);
  for (const std::u16string& pattern : patterns) {
    for (int round = 0; round < 150; ++round) {
      const std::u16string text = Draw(rng, pieces, textLength(rng));
      const std::u16string following = Draw(rng, pieces, followingLength(rng));
      const std::int64_t n = numeral(rng);
      SCOPED_TRACE(S(pattern) + " | " + S(text) + " | " + std::to_string(n) + " | " + S(following));
      ASSERT_EQ(EdeLongestQuantityTail(text, n, following, pattern),
                LiteralQuantityTail(text, n, following, pattern));
    }
  }
}

TEST(EdeLinearSearch, BuiltInPatternsHaveTheLinearShapes) {
  // Without these shapes an activation on a long paragraph is quadratic again.
  const EdePatternSet& p = DefaultPatterns();
  EXPECT_TRUE(LineEndAnchoredShape(p.GetNotElmRepNull()).has_value());
  EXPECT_TRUE(LineEndAnchoredShape(p.GetNotElmRepFugouCharMatchPtn()).has_value());
  EXPECT_TRUE(LineStartClassRunShape(p.GetNotElmAfterRepFugouCharMatchPtn()).has_value());
}

}  // namespace
