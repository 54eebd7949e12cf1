#include "recognition/ede/ParaphraseFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/log/InternalLog.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

struct Found {
  const char* name;
  const char* numeral;
};

struct ParaphraseCase {
  const char* note;
  const char* term;
  const char* text;
  std::vector<Found> expected;
};

const std::vector<ParaphraseCase> kCases = {
    // The four sentence patterns.
    {"apposition behind the term", "制御手段", "制御手段としての制御部１０が動作する。", {{"制御部", "１０"}}},
    {"copula behind the term", "制御手段", "制御部１０は、制御手段である。", {{"制御部", "１０"}}},
    {"term in parentheses before the numeral", "制御手段", "制御部（制御手段）１０が動作する。",
     {{"制御部", "１０"}}},
    {"term in parentheses after the numeral", "制御手段", "制御部１０（制御手段）が動作する。",
     {{"制御部", "１０"}}},
    // Windows and occurrences.
    {"one pair found twice is listed once", "制御手段",
     "制御手段としての制御部１０が動作する。\r制御手段としての制御部１０が停止する。", {{"制御部", "１０"}}},
    {"two paraphrases in order of discovery", "制御手段",
     "制御手段としての制御部１０が動作する。制御手段としての演算部２０が停止する。",
     {{"制御部", "１０"}, {"演算部", "２０"}}},
    {"front window stops at the previous sentence", "制御手段",
     "モータ３０が回る。制御部１０は、制御手段である。", {{"制御部", "１０"}}},
    {"term at the very end: empty back window fails the second condition", "制御手段",
     "制御部１０と制御手段", {}},
    {"term that does not occur", "記憶手段", "制御手段としての制御部１０が動作する。", {}},
    {"copula with something else between is abandoned", "制御手段",
     "制御部１０は、装置の制御手段である。", {}},
    // Former fault: an empty term never advanced the search.
    {"empty term finds nothing and ends", "", "制御手段としての制御部１０が動作する。", {}},
};

TEST(ParaphraseFinder, FindsPairsOnTheDefaultPatterns) {
  for (const ParaphraseCase& c : kCases) {
    SCOPED_TRACE(c.note);
    ParaphraseFinder finder;
    finder.SetPatterns(DefaultPatterns());
    finder.Detect(U(c.term), U(c.text));
    const TermPairList got = finder.GetResults();
    ASSERT_EQ(got.Count(), static_cast<std::int64_t>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(S(got.GetAt(static_cast<std::int64_t>(i)).First), c.expected[i].name);
      EXPECT_EQ(S(got.GetAt(static_cast<std::int64_t>(i)).Second), c.expected[i].numeral);
    }
  }
}

TEST(ParaphraseFinder, DetectClearsTheResultsOfTheLastSearch) {
  ParaphraseFinder finder;
  finder.SetPatterns(DefaultPatterns());
  finder.Detect(U("制御手段"), U("制御手段としての制御部１０が動作する。"));
  ASSERT_EQ(finder.GetResults().Count(), 1);
  finder.Detect(U("記憶手段"), U("制御手段としての制御部１０が動作する。"));
  EXPECT_EQ(finder.GetResults().Count(), 0);
}

TEST(ParaphraseFinder, LogCountsEveryOccurrenceFromOneInEachSearch) {
  InternalLog log;
  log.Mode = 1;
  ParaphraseFinder finder;
  finder.SetPatterns(DefaultPatterns());
  finder.SetLog(&log);
  for (int run = 0; run < 2; ++run) {
    log.Messages.Clear();
    // The second occurrence fails the second condition (nothing behind it).
    finder.Detect(U("制御手段"), U("制御手段としての制御部１０が動作する。制御手段"));
    const BstrList lines = log.GetMessages();
    EXPECT_EQ(S(lines.GetAt(0)), "●これから、用語「制御手段」を検索します");
    EXPECT_TRUE(lines.Contains(U("◎用語「制御手段」が見つかった（1回目）。")));
    EXPECT_TRUE(lines.Contains(U("◎用語「制御手段」が見つかった（2回目）。")));
    EXPECT_TRUE(lines.Contains(
        U("◆◆◆上記の言い換え検出範囲｛・・・｝から、目的の用語「制御手段」の言い換えとして、要素名「制御部」、符号「１０」を検出した。")));
    EXPECT_TRUE(lines.Contains(
        U("EDE認識結果の要素名が、目的の用語「制御手段」と一致してしまった。第２条件は成立しなかった。")));
  }
}

TEST(ParaphraseFinder, WindowsOfOneOccurrenceInTheLog) {
  struct WindowCase {
    const char* note;
    const char* text;
    const char* range;
  };
  const WindowCase cases[] = {
      {"start of the text", "制御手段としての制御部１０が動く。次の文。",
       "言い換え検出範囲の文字列は、｛＜＜制御手段＞＞としての制御部１０が動く。｝"},
      {"cut at CR and 。 on both sides", "前の文。ここで制御手段とし\r後の段落",
       "言い換え検出範囲の文字列は、｛ここで＜＜制御手段＞＞とし｝"},
      {"no 。 or CR: whole text on both sides", "ここで制御手段としての",
       "言い換え検出範囲の文字列は、｛ここで＜＜制御手段＞＞としての｝"},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.note);
    InternalLog log;
    log.Mode = 1;
    ParaphraseFinder finder;
    finder.SetPatterns(DefaultPatterns());
    finder.SetLog(&log);
    finder.Detect(U("制御手段"), U(c.text));
    EXPECT_TRUE(log.GetMessages().Contains(U(c.range))) << S(log.GetMessages().Join(u"\n"));
  }
}

}  // namespace
