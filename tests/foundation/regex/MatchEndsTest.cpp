// tests/foundation/regex/MatchEndsTest.cpp - the first and last characters read off a pattern, the per-character memo, and the searches they filter.
//
// The prefilters leave the library's answers as they are only if every
// match of a pattern really begins and ends with a character the shape
// admits. Besides a table of shapes, every span of every text drawn from
// characters that matter is matched anchored with the library, and each
// match found must begin and end where the shape says it can; the filtered
// searches must give exactly the matches of the plain ones.
#include "foundation/regex/FilteredPattern.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/CharacterMemo.h"
#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

TEST(MatchEndsShape, FirstAndLastPieces) {
  struct Case {
    const char* pattern;
    const char* first;  // nullptr: no shape
    const char* last;
  } cases[] = {
      {"(?:[、。]|請求項)$", "(?:\\x{8ACB}|[、。])", "(?:\\x{9805}|[、。])"},
      {"形態例?", "(?:\\x{5F62})", "(?:\\x{4F8B}|\\x{614B})"},
      {"(実施の?)?形態", "(?:\\x{5B9F}|\\x{5F62})", "(?:\\x{614B})"},
      {"Figs?\\.", "(?:\\x{46})", "(?:\\.)"},
      {"a(?=b)", "(?:\\x{61})", "(?:\\x{61})"},              // a look-ahead consumes nothing
      {"(?<=x)\\d+\\b", "(?:\\d)", "(?:\\d)"},
      {"^.\\z", "(?:.)", "(?:.)"},
      {"(?:ab)*c", "(?:\\x{61}|\\x{63})", "(?:\\x{63})"},
      {"a{2}b{0,3}", "(?:\\x{61})", "(?:\\x{61}|\\x{62})"},
      {"a{3,1}", "(?:\\x{61})", "(?:\\x{61})"},            // possessive {1,3}: not empty
      {"x{,}", "(?:\\x{78})", "(?:\\x{7D})"},               // no interval: literal braces
      {"(?<n>[ア-ン])\\s", "(?:[ア-ン])", "(?:\\s)"},
      {"\U00020BB7あ", "(?:\\x{20BB7})", "(?:\\x{3042})"},
      {"(?>ab|c)", "(?:\\x{61}|\\x{63})", "(?:\\x{62}|\\x{63})"},
      {"a?", nullptr, nullptr},          // can match the empty text
      {"(?:a|)", nullptr, nullptr},
      {"b{0}", nullptr, nullptr},
      {"a??", nullptr, nullptr},
      {"\\Ga", nullptr, nullptr},        // holds where the search began
      {"(a)\\1", nullptr, nullptr},      // back-reference
      {"\\x41", nullptr, nullptr},       // escapes other than the plain ones
      {"\\p{Han}", nullptr, nullptr},
      {"\\R", nullptr, nullptr},
      {"(?i)a", nullptr, nullptr},       // options
      {"*a", nullptr, nullptr},          // a quantifier with nothing in front
      {"(a", nullptr, nullptr},
      {"a)", nullptr, nullptr},
      {"[a", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto shape = MatchEndsShape(U(c.pattern));
    ASSERT_EQ(shape.has_value(), c.first != nullptr);
    if (!shape) continue;
    EXPECT_EQ(S(shape->first), c.first);
    EXPECT_EQ(S(shape->last), c.last);
  }
}

// Patterns drawn from pieces of every kind the shape reads, and texts drawn
// from the characters they name and others.
std::u16string Draw(std::mt19937& rng, const std::vector<std::u16string>& pieces, int count) {
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::u16string out;
  for (int i = 0; i < count; ++i) out += pieces[pick(rng)];
  return out;
}

const std::vector<std::u16string>& PatternPieces() {
  static const std::vector<std::u16string> pieces = {
      u"あ", u"い", u"[あう]", u"[^あ]", u".", u"\\d", u"\\s", u"\\.", u"\U00020BB7", u"(?:あ|い)", u"(?:う|)",
      u"(い)", u"?", u"*", u"+", u"{0,2}", u"{2}", u"|", u"^", u"$", u"\\b", u"(?=い)", u"(?<=あ)", u"(?!う)",
      u"(?>あい)", u"\\A", u"\\z",
  };
  return pieces;
}

const std::vector<std::u16string>& TextPieces() {
  static const std::vector<std::u16string> pieces = {u"あ", u"い", u"う", u"え", u"1", u" ", u".", u"\n",
                                                     u"\U00020BB7", u"a"};
  return pieces;
}

TEST(MatchEndsShape, EveryMatchBeginsAndEndsAsTheShapeSays) {
  std::mt19937 rng(54);
  std::uniform_int_distribution<int> patternLength(1, 6), textLength(0, 9);
  int shaped = 0;
  CRegex re;
  for (int round = 0; round < 10000; ++round) {
    const std::u16string pattern = Draw(rng, PatternPieces(), patternLength(rng));
    if (!CRegex::CheckRegexSyntax(pattern).empty()) continue;
    const auto shape = MatchEndsShape(pattern);
    if (!shape) continue;
    ++shaped;
    const PreparedPattern atEnd(u"(?:" + pattern + u")\\z"), first(shape->first), last(shape->last),
        any(shape->any);
    ASSERT_TRUE(atEnd.Compiled() && first.Compiled() && last.Compiled() && any.Compiled()) << S(pattern);
    const std::u16string text = Draw(rng, TextPieces(), textLength(rng));
    for (std::int64_t e = 0; e <= static_cast<std::int64_t>(text.size()); ++e) {
      const std::u16string_view prefix = std::u16string_view(text).substr(0, static_cast<std::size_t>(e));
      for (std::int64_t s = 0; s <= e; ++s) {
        if (re.MatchLengthAt(atEnd, prefix, s) < 0) continue;
        SCOPED_TRACE(S(pattern) + " | " + S(text) + " | " + std::to_string(s) + ".." + std::to_string(e));
        ASSERT_LT(s, e) << "an empty match";
        EXPECT_GT(re.MatchLengthAt(first, text, s), 0);  // a pair is asked where it begins
        for (std::int64_t k = s; k < e; ++k) {
          if (text[k] < 0xD800 || text[k] > 0xDFFF) {
            EXPECT_GT(re.MatchLengthAt(any, text, k), 0) << k;
          }
        }
        // The last character begins one unit back, or two for a pair; a
        // prefix that ends inside a pair is never filtered at its end.
        if (text[e - 1] >= 0xD800 && text[e - 1] <= 0xDBFF) continue;
        const std::int64_t back = text[e - 1] >= 0xDC00 && text[e - 1] <= 0xDFFF ? 2 : 1;
        EXPECT_GT(re.MatchLengthAt(last, text, e - back), 0);
      }
    }
  }
  EXPECT_GT(shaped, 2000);  // the draw exercised the shape
}

TEST(FilteredPattern, SameMatchesAsThePlainSearches) {
  std::mt19937 rng(20);
  std::uniform_int_distribution<int> patternLength(1, 6), textLength(0, 14);
  // A high surrogate that no low one follows makes the library step over the
  // unit after it: such texts must come out as the plain search has them.
  std::vector<std::u16string> textPieces = TextPieces();
  textPieces.push_back(std::u16string(1, char16_t{0xD840}));
  textPieces.push_back(std::u16string(1, char16_t{0xDC00}));
  CRegex filteredRe, plainRe;
  for (int round = 0; round < 6000; ++round) {
    // Every third pattern ends at a line end: only runs that reach one are tried.
    std::u16string pattern = Draw(rng, PatternPieces(), patternLength(rng));
    if (round % 3 == 0) pattern = u"(?:" + pattern + u")$";
    const bool multiline = round % 2 == 1;
    const auto first = round % 4 < 2 ? FilteredPattern::First::kWhereAMatchCanEnd
                                     : FilteredPattern::First::kWhereAMatchCanBegin;
    FilteredPattern filtered(pattern, multiline, first);
    const PreparedPattern& plain = filtered.Pattern();
    std::u16string text = Draw(rng, textPieces, textLength(rng));
    if (round % 7 == 0) text += std::u16string(1, u'\0') + u"あい";  // the searches end at U+0000
    SCOPED_TRACE(S(pattern) + (multiline ? " (multiline) | " : " | ") + S(text));
    const auto spans = [](const CRegex& re) {
      std::vector<std::pair<std::int64_t, std::int64_t>> out;
      for (const MatchSet& m : re.Matches()) out.emplace_back(m.Groups.ItemAt(0).Begin, m.Groups.ItemAt(0).End);
      return out;
    };
    ASSERT_EQ(filtered.ExecuteGlobal(filteredRe, text), plainRe.ExecuteGlobal(plain, text));
    ASSERT_EQ(spans(filteredRe), spans(plainRe));
    ASSERT_EQ(filteredRe.SearchAborted(), plainRe.SearchAborted());
    ASSERT_EQ(filtered.ExecuteFirst(filteredRe, text), plainRe.ExecuteFirst(plain, text));
    ASSERT_EQ(spans(filteredRe), spans(plainRe));
    ASSERT_EQ(filtered.Test(filteredRe, text), plainRe.Test(plain, text));
  }
}

TEST(CharacterMemo, KeepsTheLibrarysAnswerPerCharacter) {
  const std::u16string text = u"あ1あ\U00020BB7x1";
  CRegex re;
  CharacterMemo digitOrPair(U("[\\d\U00020BB7]"));
  const std::int64_t expected[] = {-1, 1, -1, 2, -1, -1, 1};  // a pair asked inside gives the library's answer
  for (std::int64_t at = 0; at <= static_cast<std::int64_t>(text.size()); ++at) {
    SCOPED_TRACE(at);
    const std::int64_t plain = re.MatchLengthAt(U("[\\d\U00020BB7]"), text, at);
    EXPECT_EQ(digitOrPair.MatchLengthAt(re, text, at), plain);
    if (at < static_cast<std::int64_t>(std::size(expected))) {
      EXPECT_EQ(plain, expected[at]);
    }
  }
  // Asked again (now from the memo), the same answers.
  for (std::int64_t at = 0; at <= static_cast<std::int64_t>(text.size()); ++at)
    EXPECT_EQ(digitOrPair.MatchLengthAt(re, text, at), re.MatchLengthAt(U("[\\d\U00020BB7]"), text, at));
  CharacterMemo broken(u"[");
  EXPECT_FALSE(broken.Compiled());
  EXPECT_EQ(broken.MatchLengthAt(re, text, 0), -1);
}

}  // namespace
