// tests/normaldrive/drives/NormalDriveTest.cpp - the normal drive on the real engine and the default patterns.
#include "normaldrive/drives/NormalDrive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/frame/Messages.h"
#include "foundation/store/ParamList.h"
#include "normaldrive/choices/DriveChoiceMenu.h"
#include "tests/normaldrive/drives/DriveHarness.h"

using drive_test::DriveHarness;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// SBar carries several named values in one string. It is loaded into a CParamList that uses
// kTemplateSeparator, so a test can check single entries without depending on the exact form of
// the whole string.
std::u16string TemplateValue(const std::u16string& sbar, std::u16string_view key) {
  CParamList list;
  list.Set(kTemplateSeparator);
  list.Text = sbar;
  return list.GetValue(key);
}

TEST(NormalDrive, CompletesTheWordAndTypesTheSingleChoice) {
  DriveHarness h;
  // The text before the caret ends in 制御, which becomes the search word. 制御部１０ begins with it and
  // is offered. モータ２０ also has a numeral but does not begin with the word, so the result stays 1.
  h.SetCaretText(U("【０００５】\r制御部１０は、モータ２０を駆動する。次に、制御"), U("が処理を終える。"));
  std::u16string word;
  EXPECT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), false), 1);
  EXPECT_EQ(S(word), "制御");
  EXPECT_EQ(S(h.Api().RecognizedStr()), "制御");
  EXPECT_EQ(h.Api().DriveType(), 1);
  ASSERT_EQ(h.Choices().size(), 1u);
  const DriveChoice c = h.Choices()[0];
  // The pair is kept in two parts, name and numeral, and InputText1 joins them again. InputText2
  // stays empty here; it is filled when ShijigoAutoAdd is on and the pair stands before the caret.
  EXPECT_EQ(S(c.Element), "制御部");
  EXPECT_EQ(S(c.Fugou), "１０");
  EXPECT_EQ(S(c.InputText1), "制御部１０");
  EXPECT_EQ(S(c.InputText2), "");
  EXPECT_EQ(S(TemplateValue(c.SBar, u"tplsuc")), "101");
  EXPECT_EQ(S(TemplateValue(c.SBar, u"sprm1")), "制御");
  EXPECT_EQ(S(TemplateValue(c.SBar, u"sprm2")), "制御部１０");

  // With a single choice the text is typed at once, so the events below already contain TypeText.
  ShowDriveChoices(h.Api());
  // The harness gathers events over both calls, so this list covers the drive and the typing. The
  // 2 is the length of 制御, the characters to be replaced. TypeText has to fall between the start
  // and the end of the undo record.
  EXPECT_THAT(h.events, ElementsAre("SelectionExpand(2, 0)", "SelectionExpand(2, 0)",
                                    "UndoRecordStart(vn補完(制御部１０))", "TypeText(制御部１０)",
                                    "UndoRecordEnd()", "SuperSubScriptAutoSet(制御部１０, )"));
  // The message number is the tplsuc value checked above, and its two arguments are sprm1 and
  // sprm2.
  EXPECT_EQ(S(h.Status()), S(LoadMessage(101, u"制御", U("制御部１０"))));
}

// Pairs before the caret come first, read backwards from it, and pairs after the caret follow.
// With １０ and then ２０ on the left the order is ２０, １０; with １０ on the left and ３０ on the right it
// is １０, ３０. A repeated pair counts once, in the result as well as in the captions.
TEST(NormalDrive, OffersEachPairOnceNearestFirst) {
  struct Case {
    const char* name;
    const char* left;
    const char* right;
    std::int64_t result;
    std::vector<std::string> captions;
  } cases[] = {
      {"one pair three times", "制御部１０は動く。制御部１０が止まる。制御部１０を見る。制御", "。", 1,
       {"制御部１０"}},
      {"two numerals, the nearer first", "制御部１０は動く。制御部２０が止まる。制御", "。", 2,
       {"制御部２０", "制御部１０"}},
      {"a pair after the caret too", "制御部１０は動く。制御", "を行う。制御部３０も動く。", 2,
       {"制御部１０", "制御部３０"}},
      {"inside a longer name only", "制御装置１０は動く。装置", "。", 0, {}},
      {"no numeral after the word", "制御の方法を述べる。制御", "。", 0, {}},
      {"an ordinal is no numeral", "制御第１０の段階。制御", "。", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    h.SetCaretText(U(c.left), U(c.right));
    std::u16string word;
    EXPECT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), false), c.result);
    EXPECT_THAT(h.Captions(), ElementsAreArray(c.captions));
    // A run that offers nothing must leave the selection and the drive type untouched.
    if (c.result == 0) {
      EXPECT_THAT(h.events, IsEmpty());
      EXPECT_EQ(h.Api().DriveType(), 0);
    }
  }
}

TEST(NormalDrive, NoElementNameBeforeTheCaret) {
  DriveHarness h;
  // The paragraph break directly before the caret leaves no word to complete. That gives -1, while
  // 0 means that a word was found but no pair for it.
  h.SetCaretText(U("制御部１０は動く。\r"), U("次の段落。"));
  // The old content shows that the drive clears the word even when it gives up early.
  std::u16string word = u"stale";
  EXPECT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), false), -1);
  EXPECT_EQ(word, u"");
  EXPECT_THAT(h.events, IsEmpty());
}

TEST(NormalDrive, DemonstrativeOnlyForPairsBeforeTheCaret) {
  DriveHarness h;
  h.SetSetting(u"Option", u"ShijigoAutoAdd", u"True");
  // 制御部１０ stands before the caret and 制御部３０ after it. 前記 refers back to something already
  // mentioned, so only the first may carry it.
  h.SetCaretText(U("制御部１０は動く。そして、制御"), U("を行う。制御部３０も動く。"));
  std::u16string word;
  ASSERT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), false), 2);
  const auto choices = h.Choices();
  EXPECT_EQ(S(choices[0].InputText1), "制御部１０");
  EXPECT_EQ(S(choices[0].InputText2), "前記制御部１０");
  // When InputText2 is filled, the menu shows that form and not the plain pair.
  EXPECT_EQ(S(choices[0].MenuCaption), "前記制御部１０");
  EXPECT_EQ(S(choices[1].InputText1), "制御部３０");
  EXPECT_EQ(S(choices[1].InputText2), "");
}

TEST(NormalDrive, ElementOnlyModeOffersTheNameAlone) {
  DriveHarness h;
  h.SetCaretText(U("制御部１０は動く。制御部１０が止まる。次に制御"), U("。"));
  std::u16string word;
  // With the last argument true the numeral is left out of the choice, and the success message
  // changes from 101 to 160.
  ASSERT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), true), 1);
  const DriveChoice c = h.Choices()[0];
  EXPECT_EQ(S(c.Element), "制御部");
  EXPECT_EQ(S(c.Fugou), "");
  EXPECT_EQ(S(c.InputText1), "制御部");
  EXPECT_EQ(S(TemplateValue(c.SBar, u"tplsuc")), "160");
}

// The tail is handed over as the search word. A hit counts only where one of the listed words
// stands: ＬＳＩ４０ passes because ＬＳＩ is listed, while ＬＳ４０ is refused although a numeral follows it.
TEST(NormalDrive, TailExaminesOnlyHitsFollowedByATailWord) {
  struct Case {
    const char* name;
    const char* left;
    std::int64_t result;
  } cases[] = {
      {"tail word present", "ＬＳＩ４０が動く。ＬＳ", 1},
      {"tail word nowhere", "ＬＳ４０が動く。ＬＳ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    h.SetCaretText(U(c.left), U("。"));
    BstrList words;
    words.Add(U("ＬＳＩ"));
    std::u16string word;
    EXPECT_EQ(NormalDrive(h.Api(), word, U("ＬＳ"), words, false), c.result);
    // The word is set to the tail in both cases, also when nothing is offered.
    EXPECT_EQ(S(word), "ＬＳ");
  }
}

TEST(NormalDrive, KeepsCountingBeyondTheThirtyKept) {
  std::string left;
  // The numerals run from 10 to 320, all different, so no pair is dropped as a repeat.
  for (int i = 1; i <= 32; ++i) left += "制御部" + std::to_string(i * 10) + "は動く。";
  DriveHarness h;
  h.SetCaretText(U(left + "制御"), U("。"));
  std::u16string word;
  // The result counts all 32 pairs but only 30 are stored, so the result must not be used as the
  // bound of an index into the choices.
  EXPECT_EQ(NormalDrive(h.Api(), word, u"", BstrList(), false), 32);
  EXPECT_EQ(h.Choices().size(), 30u);
}

TEST(RightPick, TrimsTheRightText) {
  struct Case {
    const char* name;
    const char* right;
    const char* hit;
    const char* expected;
  } cases[] = {
      {"no numeral character", "は動く。", "制御", ""},
      {"no numeral, hit beyond the word", "部は動く。", "制御部", "部"},
      {"terminator twice: unchanged", "部１０は動く。部２０は止まる。", "制御", "部１０は動く。部２０は止まる。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    // The last argument is the length of the word 制御. The hit 制御部 is one character longer, so one
    // character of the right text, 部, is kept; a hit of just 制御 keeps none.
    EXPECT_EQ(S(RightPick(h.Api().MPatternObject(), U(c.right), U(c.hit), 2)), c.expected);
  }
}

}  // namespace
