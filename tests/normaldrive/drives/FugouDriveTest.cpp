// tests/normaldrive/drives/FugouDriveTest.cpp - the numeral drive on the real engine and the default patterns.
#include "normaldrive/drives/FugouDrive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/ParamList.h"
#include "kernel/frame/Messages.h"
#include "tests/normaldrive/drives/DriveHarness.h"

using drive_test::DriveHarness;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// The caret splits 10, so the selection is 2 long and ends 1 behind the caret. The numeral is kept
// as typed, in half-width, while the candidate takes the full-width １０ of ケース１０ from the text.
// Recognised string and drive type are what ShowDriveChoices needs afterwards to type over the
// selection.
TEST(FugouDrive, TakesTheNumeralOnBothSidesOfTheCaret) {
  DriveHarness h;
  h.SetCaretText(U("ケース１０は箱である。部材100と部品210がある。そのケース1"), U("0を有する。"));
  std::u16string numeral;
  EXPECT_EQ(FugouDrive(h.Api(), numeral), 1);
  EXPECT_EQ(S(numeral), "10");
  EXPECT_THAT(h.events, ElementsAre("SelectionExpand(2, 1)"));
  EXPECT_EQ(S(h.Api().RecognizedStr()), "10");
  EXPECT_EQ(h.Api().DriveType(), 2);
  ASSERT_EQ(h.Choices().size(), 1u);
  const DriveChoice c = h.Choices()[0];
  EXPECT_EQ(S(c.Element), "ケース");
  EXPECT_EQ(S(c.Fugou), "１０");
  CParamList sbar;
  sbar.Set(kTemplateSeparator);
  sbar.Text = c.SBar;
  EXPECT_EQ(S(sbar.GetValue(u"tplsuc")), "128");
  EXPECT_EQ(S(sbar.GetValue(u"sprm1")), "10");
  EXPECT_EQ(S(sbar.GetValue(u"sprm2")), "ケース１０");
}

// The result is the number of candidates, 0 for a numeral with no name to offer, or -1 when no
// numeral is taken. Repeats of a pair count once, and the name nearer to the caret comes first.
// After 図, 【図, 請求項 or in a paragraph number the result is -1, even though 散水制御装置１ stands in the
// text.
TEST(FugouDrive, CandidatesAndResults) {
  struct Case {
    const char* name;
    const char* left;
    const char* right;
    std::int64_t result;
    const char* numeral;
    std::vector<std::string> captions;
  } cases[] = {
      {"one pair five times", "ケース１０を見る。ケース１０、ケース１０、ケース１０、ケース１０がある。１０", "。", 1,
       "１０", {"ケース１０"}},
      {"two names, the nearer first", "ケース１０を見る。蓋１０を閉じる。１０", "。", 2, "１０",
       {"蓋１０", "ケース１０"}},
      {"100 and 210 are no hits", "部材100と部品210がある。10", "。", 0, "10", {}},
      {"a dash first", "かな′", "", -1, "", {}},
      {"the engine reads the line's numeral", "ケース１０を見る。前記ケース10", "。", 1, "10",
       {"ケース１０"}},
      // A number after a citation word was completed: 図散水制御装置１.
      {"a figure", "散水制御装置１を備える。このとき、図１", "", -1, "", {}},
      {"a figure heading", "散水制御装置１を備える。\r【図１", "】", -1, "", {}},
      {"a claim", "散水制御装置１を備える。請求項１", "に記載", -1, "", {}},
      {"a paragraph number", "散水制御装置１を備える。\r【０００１", "】", -1, "", {}},
      {"a demonstrative is no citation", "散水制御装置１を備える。前記１", "は", 1, "１", {"散水制御装置１"}},
      // Another name typed over the numeral made two names in a row: ケース筐体１０.
      {"a name of its own in front", "ケース１０Ｃと筐体１０とを備える。このとき、ケース１０", "", 0, "１０", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    h.SetCaretText(U(c.left), U(c.right));
    // A leftover value shows that the drive clears the numeral itself when it returns -1.
    std::u16string numeral = u"stale";
    EXPECT_EQ(FugouDrive(h.Api(), numeral), c.result);
    EXPECT_EQ(S(numeral), c.numeral);
    EXPECT_THAT(h.Captions(), ElementsAreArray(c.captions));
    if (c.result < 1) {
      EXPECT_THAT(h.events, IsEmpty());
      EXPECT_EQ(h.Api().DriveType(), 0);
    }
  }
}

TEST(FugouDrive, DemonstrativeAndExplanationForms) {
  DriveHarness h;
  h.SetSetting(u"Option", u"ShijigoAutoAdd", u"True");
  // ケース１０ stands before the caret, so it can be referred back to and gets 前記 in its second text.
  // The words just before the numeral, そして、, hold no demonstrative that would prevent this.
  h.SetCaretText(U("ケース１０を見る。そして、１０"), U("を開く。蓋１０もある。"));
  std::u16string numeral;
  ASSERT_EQ(FugouDrive(h.Api(), numeral), 2);
  const auto choices = h.Choices();
  EXPECT_EQ(S(choices[0].InputText1), "ケース１０");
  EXPECT_EQ(S(choices[0].InputText2), "前記ケース１０");
  EXPECT_EQ(S(choices[1].InputText1), "蓋１０");  // after the caret: no demonstrative
  EXPECT_EQ(S(choices[1].InputText2), "");

  DriveHarness e;
  e.SetCaretText(U("ケース１０を見る。\r【符号の説明】\r１０"), U(""));
  ASSERT_EQ(FugouDrive(e.Api(), numeral), 1);
  EXPECT_EQ(S(e.Choices()[0].InputText1), "１０　ケース");
}

// The run of numeral characters is followed both ways from the caret and stops at the first
// character outside the class. For 34 before and 5 behind, between two paragraph marks, the part
// after is 1 and the total 3. Letters belong to the class, so A12 counts 3, but kana do not, so
// ケース12 counts 2.
TEST(GetFugouAtCaret, CountsTheNumeralCharactersAroundTheCaret) {
  const std::string longRun(100000, 'a');
  struct Case {
    std::string name;
    std::string left;
    std::string right;
    std::int64_t after;
    std::int64_t total;
  } cases[] = {
      {"both sides", "ケース1", "0を有する", 1, 2},
      {"nothing after", "ケース12", "", 0, 2},
      {"only numeral characters before", "A12", "。", 0, 3},
      {"a paragraph mark ends the run", "12\r34", "5\r6", 1, 3},
      // A long run of letters and digits is measured in one pass.
      {"a long run", "前" + longRun, longRun + "後", 100000, 200000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    h.SetCaretText(U(c.left), U(c.right));
    // Both start at -1, which no count can be, so a result that was not written would show.
    std::int64_t after = -1, total = -1;
    GetFugouAtCaret(h.Api(), u"[" + U("ａ-ｚＡ-Ｚa-zA-Z０-９0-9") + u"]", false, after, total);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(total, c.total);
  }
}

}  // namespace
