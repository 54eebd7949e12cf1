#include "recognition/ede/ParaphraseFinder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "bench/gen/PatentDocGenerator.h"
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

// The windows as the search first made them, copying the whole text in
// front of and behind each occurrence (quadratic in the text's length):
// the reference that the one-pass windows must equal.
std::u16string CopiedFront(const std::u16string& text, std::size_t h) {
  std::u16string f = text.substr(0, h);
  if (std::size_t cr = f.rfind(u'\r'); cr != std::u16string::npos) f.erase(0, cr + 1);
  if (std::size_t stop = f.rfind(u'。'); stop != std::u16string::npos) f.erase(0, stop + 1);
  return f;
}

std::u16string CopiedBack(const std::u16string& text, std::size_t from) {
  std::u16string b = text.substr(from);
  if (std::size_t cr = b.find(u'\r'); cr != std::u16string::npos) b.erase(cr);
  if (std::size_t stop = b.find(u'。'); stop != std::u16string::npos) b.erase(stop + 1);
  return b;
}

// The log line of each occurrence's windows, as the reference makes them.
std::vector<std::u16string> ReferenceRanges(const std::u16string& term, const std::u16string& text) {
  std::vector<std::u16string> ranges;
  for (std::size_t h = text.find(term); h != std::u16string::npos; h = text.find(term, h + term.size())) {
    ranges.push_back(u"言い換え検出範囲の文字列は、｛" + CopiedFront(text, h) + u"＜＜" + term + u"＞＞" +
                     CopiedBack(text, h + term.size()) + u"｝");
  }
  return ranges;
}

// The window lines that a logged search writes.
std::vector<std::u16string> LoggedRanges(const std::u16string& term, const std::u16string& text) {
  InternalLog log;
  log.Mode = 1;
  ParaphraseFinder finder;
  finder.SetPatterns(DefaultPatterns());
  finder.SetLog(&log);
  finder.Detect(term, text);
  std::vector<std::u16string> ranges;
  const BstrList lines = log.GetMessages();
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    if (lines.GetAt(i).starts_with(u"言い換え検出範囲の文字列は、")) ranges.push_back(lines.GetAt(i));
  }
  return ranges;
}

// Former fault: every occurrence copied the whole text in front of it and
// behind it, so a search took time in the square of the text's length. The
// windows of the one pass are those of the copies, on texts built at random
// from sentence breaks, brackets and the pieces of the four patterns; what
// the search does with the windows is unchanged, so its results are too.
TEST(ParaphraseFinder, OnePassWindowsEqualTheCopiedOnes) {
  const std::u16string pieces[] = {u"制御手段", u"制御手段", u"。",   u"\r",     u"としての", u"制御部１０",
                                   u"が",       u"（",       u"）",   u"である。", u"は、",     u"あ",
                                   u"１",       u"。\r",     u"\r\r"};
  const std::u16string terms[] = {u"制御手段", u"。", u"あ", u"制御"};
  std::mt19937 random(51);  // the engine's sequence is fixed by the standard
  std::size_t occurrences = 0;
  for (int round = 0; round < 1000; ++round) {
    std::u16string text;
    const unsigned length = random() % 24;
    for (unsigned i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const std::u16string& term = terms[round % std::size(terms)];
    SCOPED_TRACE(S(term) + " in " + S(text));
    const std::vector<std::u16string> expected = ReferenceRanges(term, text);
    occurrences += expected.size();
    EXPECT_EQ(LoggedRanges(term, text), expected);
  }
  EXPECT_GT(occurrences, 1000u);  // the texts hold the terms often enough to tell
}

TEST(ParaphraseFinder, OnePassWindowsOnAGeneratedApplication) {
  vnbench::PatentDocOptions options;
  options.TargetChars = 30'000;
  const vnbench::GeneratedApplication doc = vnbench::GeneratePatentApplication(options);
  ASSERT_FALSE(doc.Elements.empty());
  for (const vnbench::GeneratedElement& e : {doc.Elements.front(), doc.Elements.back()}) {
    SCOPED_TRACE(S(e.Name));
    const std::vector<std::u16string> expected = ReferenceRanges(e.Name, doc.Text);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(LoggedRanges(e.Name, doc.Text), expected);
  }
}

}  // namespace
