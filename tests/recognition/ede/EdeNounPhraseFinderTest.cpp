/*
 * Runs the noun phrase finder with the default patterns over short Japanese texts and compares
 * each phrase, its demonstrative, the removed tail and the position. A search returns the number
 * of phrases and keeps them for GetResultList, so the patterns are set first and the list is read
 * after the search. Further tests show that a new search drops the old results and that a progress
 * window leaves them unchanged.
 */
#include "recognition/ede/EdeNounPhraseFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/Progress.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

struct Phrase {
  const char* phrase;
  const char* demonstrative;
  // Cut from the end of the phrase and left out of the span: 駆動側 gives 駆動 at 1 to 2, with 側 kept
  // here.
  const char* removedTail;
  // Positions are 1-based, include both ends and count UTF-16 code units over the whole text,
  // paragraph marks too. In 上面\r回転軸が the mark is 3, so 回転軸 is 4 to 6. A demonstrative belongs to
  // the span: 前記部材 is 1 to 4.
  int64_t start;
  int64_t end;
};

struct FinderCase {
  const char* note;
  const char* text;
  std::vector<Phrase> expected;
};

const std::vector<FinderCase> kCases = {
    {"demonstrative joins the span", "前記部材が回転する", {{"部材", "前記", "", 1, 4}}},
    {"no trigger at position 1", "の部材が回転", {{"部材", "", "", 2, 3}}},
    {"no trigger at all", "部材", {}},
    {"trailing character removed", "駆動側が回転", {{"駆動", "", "側", 1, 2}}},
    {"word kept whole", "内部空間が広い", {{"内部空間", "", "", 1, 4}}},
    {"prohibited after trimming", "外側が", {}},
    {"prohibited word", "記載が", {}},
    {"prohibited ending", "可能が", {}},
    {"phrases never span paragraphs", "上面\r回転軸が", {{"回転軸", "", "", 4, 6}}},
    {"later phrase excludes the trigger inside it", "逃がし溝が", {{"逃がし溝", "", "", 1, 4}}},
    {"earlier trigger before the later phrase stays", "部材が逃がし溝に",
     {{"部材", "", "", 1, 2}, {"逃がし溝", "", "", 4, 7}}},
    {"surrogate pair counts two code units", "𠮷の部材が", {{"𠮷", "", "", 1, 2}, {"部材", "", "", 4, 5}}},
    // A trigger behind a later line feed is not taken for one at the current
    // position.
    {"trigger after a line feed", "軸部\nが回転", {}},
    // A demonstrative in front of a line feed, in an earlier paragraph, is
    // not directly in front of the phrase.
    {"demonstrative before a line feed", "前記\n\r部材が", {{"部材", "", "", 5, 6}}},
    {"demonstrative in an earlier paragraph", "前記\r部材が", {{"部材", "", "", 4, 5}}},
};

}  // namespace

TEST(EdeNounPhraseFinder, DefaultPatternCases) {
  EdeNounPhraseFinder finder;
  finder.SetPatterns(DefaultPatterns());
  for (const FinderCase& c : kCases) {
    SCOPED_TRACE(c.note);
    const int64_t count = finder.FindNounPhrases(U(c.text));
    const std::vector<EdeNounPhrase> list = finder.GetResultList();
    ASSERT_EQ(count, static_cast<int64_t>(c.expected.size()));
    // Must stop the test on a mismatch, since the loop below indexes both lists with one counter.
    ASSERT_EQ(list.size(), c.expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(S(list[i].Phrase), c.expected[i].phrase);
      EXPECT_EQ(S(list[i].Demonstrative), c.expected[i].demonstrative);
      EXPECT_EQ(S(list[i].RemovedTail), c.expected[i].removedTail);
      EXPECT_EQ(list[i].Start, c.expected[i].start);
      EXPECT_EQ(list[i].End, c.expected[i].end);
    }
  }
}

TEST(EdeNounPhraseFinder, EachSearchReplacesTheResults) {
  EdeNounPhraseFinder finder;
  finder.SetPatterns(DefaultPatterns());
  ASSERT_EQ(finder.FindNounPhrases(U("前記部材が回転する")), 1);
  EXPECT_EQ(finder.FindNounPhrases(u""), 0);
  EXPECT_TRUE(finder.GetResultList().empty());
}

TEST(EdeNounPhraseFinder, ProgressWindowChangesNoResult) {
  const std::u16string text = U("前記部材が逃がし溝に当接し、駆動側の内部空間が広い");
  EdeNounPhraseFinder plain;
  plain.SetPatterns(DefaultPatterns());
  plain.FindNounPhrases(text);
  CProgress progress;  // never created: the finder only sets its text
  EdeNounPhraseFinder shown;
  shown.SetPatterns(DefaultPatterns());
  shown.SetProgress(&progress);
  shown.FindNounPhrases(text);
  // Without this, two empty lists would pass as equal.
  EXPECT_FALSE(plain.GetResultList().empty());
  EXPECT_TRUE(plain.GetResultList() == shown.GetResultList());
}
