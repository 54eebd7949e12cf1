// The builder's state, numeral split, single-numeral test and bracket cut.
#include "numeraltable/FugouTableBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/os/TickCount.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Repeats collapse onto their first occurrence, so １０，１２，１０ gives １０ and １２ in that order. A text
// that holds only a connective, or nothing, must give an empty list and not a list with one empty
// string.
TEST(FugouTableBuilder, SplitFugouGivesTheDistinctSingleNumerals) {
  FugouTableBuilder b;
  b.Patterns = testing_patterns::DefaultPatterns();
  struct Case {
    const char* text;
    std::vector<std::string> singles;
  };
  const std::vector<Case> cases = {
      {"１０，１２，１０", {"１０", "１２"}},
      {"２及び４", {"２", "４"}},
      {"１０ａ乃至１０ｃ", {"１０ａ", "１０ｃ"}},
      {"及び", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BstrList list = b.SplitFugou(U(c.text));
    std::vector<std::string> got;
    for (int64_t i = 0; i < list.Count(); ++i) got.push_back(S(list.GetAt(i)));
    EXPECT_EQ(got, c.singles);
  }
}

TEST(FugouTableBuilder, IsSingleFugou) {
  FugouTableBuilder b;
  b.Patterns = testing_patterns::DefaultPatterns();
  // The dash comes from the pattern set and not from a literal, so the test stays in step with the
  // patterns; a single dash behind the digits still leaves one numeral.
  const std::u16string dash = b.Patterns.GetDashPtn().substr(0, 1);
  EXPECT_TRUE(b.IsSingleFugou(u"１０"));
  EXPECT_TRUE(b.IsSingleFugou(u"１０ａ"));
  EXPECT_TRUE(b.IsSingleFugou(u"１０" + dash));
  EXPECT_FALSE(b.IsSingleFugou(u"１０，１２"));
  EXPECT_FALSE(b.IsSingleFugou(u"及び"));
  EXPECT_FALSE(b.IsSingleFugou(u""));
}

TEST(FugouTableBuilder, RemoveBracketNearNumeral) {
  FugouTableBuilder b;
  struct Case {
    const char* picked;
    const char* picked2;
    int64_t n;
    const char* text;
    const char* deleted;
  };
  // When a bracket is cut, Text is built from picked2, the longer text; when none is, Text is
  // picked unchanged, as 基板１０ shows against 前の基板１０. The number n is the length of the numeral at
  // the end, so the closing bracket is looked for just in front of it: with 軸(A)10 and n = 2 that
  // is ")".
  const std::vector<Case> cases = {
      {"上の基板（図示せず）１０", "ここで上の基板（図示せず）１０", 2, "ここで上の基板１０", "（図示せず）"},
      {"軸(A)10", "長い軸(A)10", 2, "長い軸10", "(A)"},
      // The last opening bracket is taken.
      {"（a）板（b）１", "（a）板（b）１", 1, "（a）板１", "（b）"},
      {"基板１０", "前の基板１０", 2, "基板１０", ""},            // no closing bracket
      {"図示せず）１０", "図示せず）１０", 2, "図示せず）１０", ""},  // no opening one
      {"板（A)１０", "板（A)１０", 2, "板（A)１０", ""},             // widths differ
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    const FugouTableBuilder::BracketCut cut = b.RemoveBracketNearNumeral(U(c.picked), U(c.picked2), c.n);
    EXPECT_EQ(S(cut.Text), c.text);
    EXPECT_EQ(S(cut.DeletedKakko), c.deleted);
  }
}

TEST(FugouTableBuilder, ResetEmptiesWhatABuildLeftAndGettersHandOutCopies) {
  platform::SetTickCount(0);
  FugouTableBuilder b;
  b.Patterns = testing_patterns::DefaultPatterns();
  b.DetectPairs(U("第１基板１０の基板１０"));
  ASSERT_EQ(b.GetEntryCount(), 2);
  EXPECT_FALSE(b.GetJumpText().empty());  // 基板１０ lies inside 第１基板１０
  // The local list and vector are emptied on purpose: the builder has to answer as before, which
  // it could not if a getter gave access to its own state.
  FugouLineList lines = b.GetLines();
  lines.Clear();
  std::vector<FugouEntry> entries = b.GetEntries();
  entries[0].Element.clear();
  // Both entries have the numeral １０, so two entries share one line.
  EXPECT_EQ(b.GetLines().Count(), 1);
  EXPECT_EQ(S(b.GetEntries()[0].Element), "第１基板");

  b.Reset();
  // Reset clears the patterns too, so a caller has to set them again before the next DetectPairs;
  // the run further down finds nothing for that reason.
  EXPECT_EQ(b.Patterns, EdePatternSet());
  EXPECT_EQ(b.GetEntryCount(), 0);
  EXPECT_EQ(b.GetLines().Count(), 0);
  EXPECT_EQ(S(b.GetJumpText()), "");
  EXPECT_EQ(b.GetFugouVariantCount(), 0);
  EXPECT_EQ(b.GetResultCount(), 0);
  EXPECT_FALSE(b.GetShijigoFound());
  b.DetectPairs(U("基板１０"));  // empty patterns find nothing
  EXPECT_EQ(b.GetEntryCount(), 0);
  platform::SetTickCount(std::nullopt);
}

}  // namespace
