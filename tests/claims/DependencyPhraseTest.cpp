// tests/claims/DependencyPhraseTest.cpp - the tolerant phrase pattern and the citation check.
#include "claims/DependencyPhrase.h"

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

std::u16string DefaultPhrasePattern() {
  return BuildDependencyPhrasePattern(testing_patterns::DefaultPatterns().GetNumDigitMatchPtn());
}

TEST(DependencyTailAlternation, LoosensEveryVariantInFrameOrder) {
  EXPECT_EQ(S(DependencyTailAlternation()),
            std::string("(?:の(?:内|うち)の?(?:いず|何|ど)れか(?:[一１][項つ]?)に?記載の|"
              "の(?:内|うち)の?(?:いず|何|ど)れか(?:[一１][項つ]?)の|"
              "の(?:内|うち)の?(?:いず|何|ど)れかに?記載の|"
              "の(?:内|うち)の?(?:いず|何|ど)れかの|"
              "の(?:内|うち)の?(?:[一１][項つ]?)に?記載の|"
              "の(?:内|うち)の?(?:[一１][項つ]?)の|"
              "の(?:内|うち)に?記載の|の(?:内|うち)の|"
              "の?(?:いず|何|ど)れか(?:[一１][項つ]?)に?記載の|"
              "の?(?:いず|何|ど)れか(?:[一１][項つ]?)の|"
              "の?(?:いず|何|ど)れかに?記載の|の?(?:いず|何|ど)れかの|"
              "の?(?:[一１][項つ]?)に?記載の|の?(?:[一１][項つ]?)の|に?記載の|の)?"));
}

// With the default patterns the phrase is the text without its last word,
// and the check reads the cited numbers (ranges expanded).
TEST(BuildDependencyPhrasePattern, MatchesTheUsualSpellings) {
  struct Case {
    const char* text;
    const char* phrase;
    const char* cited;
  } cases[] = {
      {"請求項１ないし３のいずれか一項に記載の装置", "請求項１ないし３のいずれか一項に記載の", "1,2,3"},
      {"請求項１又は２に記載の装置", "請求項１又は２に記載の", "1,2"},
      {"請求項１、３又は５に記載の方法", "請求項１、３又は５に記載の", "1,3,5"},
      {"請求項１、請求項３、又は請求項５に記載の方法", "請求項１、請求項３、又は請求項５に記載の", "1,3,5"},
      {"請求項１〜３のうちいずれか一つに記載の装置", "請求項１〜３のうちいずれか一つに記載の", "1,2,3"},
      {"請求項１から請求項３の何れか一項に記載の装置", "請求項１から請求項３の何れか一項に記載の", "1,2,3"},
      {"請求項３から５までのいずれかに記載の装置", "請求項３から５までのいずれかに記載の", "3,4,5"},
      {"請求項１記載の装置", "請求項１記載の", "1"},
      {"請求項1の装置", "請求項1の", "1"},
      {"請求項１０に記載の装置", "請求項１０に記載の", "10"},
      {"請求項１から２の装置", "請求項１から２の", "1,2"},
      {"請求項２乃至請求項４の装置", "請求項２乃至請求項４の", "2,3,4"},
      {"請求項２乃至４の装置", "請求項２乃至４の", "2,3,4"},
      {"請求項１の内の何れか１項記載の装置", "請求項１の内の何れか１項記載の", "1"},
      {"請求項１のどれか１つの装置", "請求項１のどれか１つの", "1"},
      // The １ of "１項" counts claims; it does not cite claim 1.
      {"請求項２又は３のいずれか１項に記載の装置", "請求項２又は３のいずれか１項に記載の", "2,3"},
      {"請求項４の１項に記載の装置", "請求項４の１項に記載の", "4"},
  };
  const std::u16string pattern = DefaultPhrasePattern();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CRegex re;
    ASSERT_EQ(re.ExecuteFirst(pattern, U(c.text)), 1);
    EXPECT_EQ(S(re.MatchValue(0)), std::string(c.phrase));
    bool error = true;
    std::u16string message;
    EXPECT_EQ(S(CheckClaimDependency(re.MatchValue(0), 99, error, message).Join()), std::string(c.cited));
    EXPECT_FALSE(error) << S(message);
  }
}

TEST(BuildDependencyPhrasePattern, NeedsRequestedNumberRightAfterTheWord) {
  CRegex re;
  EXPECT_EQ(re.ExecuteFirst(DefaultPhrasePattern(), U("前記請求項に記載の装置")), 0);
  EXPECT_EQ(re.ExecuteFirst(DefaultPhrasePattern(), U("請求項０に記載の装置")), 0);
}

TEST(BuildDependencyPhrasePattern, ShortOrForeignNumberPatternDoesNotCrash) {
  // A user's pattern that does not begin with the number class loses its
  // first characters and may not compile; the wrapper then finds nothing.
  for (const char* user : {"", "(", "[0-9]+"}) {
    SCOPED_TRACE(user);
    CRegex re;
    const std::u16string pattern = BuildDependencyPhrasePattern(U(user));
    EXPECT_EQ(S(pattern.substr(0, 3)), std::string("請求項"));
    re.ExecuteGlobal(pattern, U("請求項１に記載の装置"));
  }
}

TEST(CheckClaimDependency, ReportsSelfLaterAndMalformedCitations) {
  struct Case {
    const char* phrase;
    int64_t claim;
    const char* message;  // nullptr: no error
  } cases[] = {
      {"請求項３に記載の", 3,
       "請求項３の従属表現「請求項３に記載の」が、自分自身（請求項３）に従属する表現となってしまっています。"},
      {"請求項１又は３に記載の", 2,
       "請求項２の従属表現「請求項１又は３に記載の」が、自分より大きい請求項（請求項３）に従属する表現となってしまっています。"},
      {"請求項３から２までのいずれか一項に記載の", 4,
       "請求項４の従属表現「請求項３から２までのいずれか一項に記載の」が、書式に適合しません。"},
      // Only the largest number counts: 1 and 2 are earlier, 3 is the claim itself.
      {"請求項１乃至３の何れか一項に記載の", 3,
       "請求項３の従属表現「請求項１乃至３の何れか一項に記載の」が、自分自身（請求項３）に従属する表現となってしまっています。"},
      // The claim itself together with a later one: reported as the later one.
      {"請求項３又は５に記載の", 3,
       "請求項３の従属表現「請求項３又は５に記載の」が、自分より大きい請求項（請求項５）に従属する表現となってしまっています。"},
      {"請求項に記載の", 2, "請求項２の従属表現「請求項に記載の」が、書式に適合しません。"},
      // Numbers too large to expand or to hold are a format error, not a loop.
      {"請求項１から９９９９９９９９９に記載の", 5,
       "請求項５の従属表現「請求項１から９９９９９９９９９に記載の」が、書式に適合しません。"},
      {"請求項１２３４５６７８９０１２３４５６７８９０に記載の", 5,
       "請求項５の従属表現「請求項１２３４５６７８９０１２３４５６７８９０に記載の」が、書式に適合しません。"},
      {"請求項１又は２に記載の", 3, nullptr},
      {"請求項１ないし２に記載の", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    bool error = false;
    std::u16string message = U("unchanged");
    CheckClaimDependency(U(c.phrase), c.claim, error, message);
    EXPECT_EQ(error, c.message != nullptr);
    EXPECT_EQ(S(message), std::string(c.message ? c.message : "unchanged"));
  }
}

}  // namespace
