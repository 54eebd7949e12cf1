// tests/normaldrive/drives/ShijigoDriveTest.cpp - the demonstrative drive on the real engine and the default patterns.
#include "normaldrive/drives/ShijigoDrive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/frame/Messages.h"
#include "foundation/store/ParamList.h"
#include "recognition/regions/SearchSource.h"
#include "tests/normaldrive/drives/DriveHarness.h"

using drive_test::DriveHarness;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Gives the tplsuc entry of a choice, the message number by which the tests tell the kinds of
// success apart.
std::string SuccessId(const DriveChoice& c) {
  CParamList list;
  list.Set(kTemplateSeparator);
  list.Text = c.SBar;
  return S(list.GetValue(u"tplsuc"));
}

// この points at what was mentioned last, so only 蓋２０ is offered although ケース１０ also stands before
// the caret. 蓋 after the caret plays no part.
TEST(ShijigoDrive, CloseDemonstrativeTakesTheNearestPair) {
  DriveHarness h;
  h.SetCaretText(U("ケース１０は箱である。蓋２０を閉じる。この"), U("蓋を開く。"));
  EXPECT_EQ(ShijigoDrive(h.Api(), U("この"), false), 1);
  EXPECT_THAT(h.Captions(), ElementsAre("この蓋２０"));
  EXPECT_EQ(SuccessId(h.Choices()[0]), "130");
  EXPECT_EQ(S(h.Api().RecognizedStr()), "この");
  EXPECT_EQ(h.Api().DriveType(), 3);
  // The drive itself only selects the two characters of この. Nothing is typed yet; the candidate
  // waits among the choices.
  EXPECT_THAT(h.events, ElementsAre("SelectionExpand(2, 0)"));
}

// The searched text drops every caret marker, also one the document holds
// as text: the characters on either side of it then stand together.
TEST(ShijigoDrive, CaretMarkersInTheTextAreDropped) {
  DriveHarness h;
  // The marker is placed between the name and its numeral, where leaving it in would split the
  // pair.
  h.SetCaretText(u"ケース" + std::u16string(kCaretMarker) + u"１０は箱である。この", U(""));
  EXPECT_EQ(ShijigoDrive(h.Api(), U("この"), false), 1);
  EXPECT_THAT(h.Captions(), ElementsAre("このケース１０"));
}

// The walk starts at the last hit of the sentence at the caret and goes back sentence by sentence.
// In the first case that gives 箱６, 管５, 棒４, then 板３ and 蓋２; five are reached, so 軸１ is left out. In
// the second, 蓋２０ is taken from the last sentence and its earlier mention is skipped.
TEST(ShijigoDrive, CandidatesInWalkingOrder) {
  struct Case {
    const char* name;
    const char* left;
    bool elementOnly;
    std::vector<std::string> captions;
    const char* success;
  } cases[] = {
      {"up to five, this sentence first from its last hit",
       "軸１は動く。蓋２は動く。板３は動く。棒４と管５と箱６とで前記", false,
       {"前記箱６", "前記管５", "前記棒４", "前記板３", "前記蓋２"}, "129"},
      {"the same pair twice gives one", "蓋２０を閉じる。蓋２０と軸３０がある。前記", false,
       {"前記軸３０", "前記蓋２０"}, "129"},
      {"claim, figure and paragraph numbers are no pairs",
       "請求項１に記載の【図１】を見る。【０００１】前記", false, {}, ""},
      {"element only: names without numerals, not the stop words",
       "発明の構成を述べる。ケース10は箱である。前記", true,
       {"前記箱", "前記ケース"}, "162"},
      {"element only: a name before a particle", "ケース10は箱である。蓋を開く。前記", true,
       {"前記蓋", "前記箱", "前記ケース"}, "162"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    h.SetCaretText(U(c.left), U("。"));
    // Here the result is the number of candidates offered, so it must agree with the captions.
    EXPECT_EQ(ShijigoDrive(h.Api(), U("前記"), c.elementOnly),
              static_cast<std::int64_t>(c.captions.size()));
    EXPECT_THAT(h.Captions(), ElementsAreArray(c.captions));
    // Without candidates there is no first choice to read, and the empty success value of that
    // case is not compared.
    if (!c.captions.empty()) {
      EXPECT_EQ(SuccessId(h.Choices()[0]), c.success);
    }
    // In element-only mode the numeral is dropped from the choice even where the text has one, as
    // with ケース10.
    if (c.elementOnly && !c.captions.empty()) {
      EXPECT_EQ(S(h.Choices()[0].Fugou), "");
    }
  }
}

TEST(ShijigoDrive, TheDemonstrativeItselfIsNotSearched) {
  // In element-only mode its own こ or そ before の was offered: このこ, そのそ.
  struct Case {
    // The two words differ in reach: この takes the nearest name only, その offers both.
    const char* demonstrative;
    std::vector<std::string> captions;
  } cases[] = {{"この", {"この箱"}}, {"その", {"その箱", "そのケース"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.demonstrative);
    for (const bool elementOnly : {true, false}) {
      DriveHarness h;
      // The paragraph break leaves the demonstrative alone in its paragraph, so the names have to
      // come from the paragraph before.
      h.SetCaretText(U("ケース10は箱である。\r") + U(c.demonstrative), U("を開く。"));
      ShijigoDrive(h.Api(), U(c.demonstrative), elementOnly);
      if (elementOnly) {
        EXPECT_THAT(h.Captions(), ElementsAreArray(c.captions));
      } else {
        // With numerals required, 箱 does not qualify because it has none. ケース10 is then the single
        // candidate for both demonstratives.
        EXPECT_THAT(h.Captions(), ElementsAre(std::string(c.demonstrative) + "ケース10"));
      }
    }
  }
}

TEST(ShijigoDrive, ElementOnlyOffersNamesNotPiecesOfTheWords) {
  // Former fault: before a particle or an ending of する the drive took any
  // text as a name: こ of このとき, そ of そして, ここ of ここで, the action
  // 開閉 of 開閉し, and a filler of the masked つまみ (ま｜).
  struct Case {
    // この and 当該 give one name, the nearest, while 前記 gives all of them. In the case with 開閉し the
    // walk takes 蓋 from the last sentence, then 水 and 弁 from the one before, read from its end;
    // the actions 開閉 and 接続 are passed over.
    const char* demonstrative;
    const char* left;
    std::vector<std::string> captions;
  } cases[] = {
      {"この", "ケース10は箱である。\rこのとき、この", {"この箱"}},
      {"この", "ケース10は箱である。\rそして、この", {"この箱"}},
      {"当該", "ケース10は箱である。\rこのとき、当該", {"当該箱"}},
      {"前記", "ケース10は箱である。\rここで、前記", {"前記箱", "前記ケース"}},
      {"前記", "弁は開閉し、水を通す。蓋は接続される。前記", {"前記蓋", "前記水", "前記弁"}},
      {"この", "弁を変更することができる。このとき、この", {"この弁"}},
      // Names written in hiragana that a guard word holds stay names.
      {"前記", "つまみを回す。ばねが縮む。ここで、前記", {"前記ばね", "前記つまみ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    DriveHarness h;
    h.SetCaretText(U(c.left), U("。"));
    // The count is checked as well as the captions, so a piece of a word taken as a name would
    // show up in both.
    EXPECT_EQ(ShijigoDrive(h.Api(), U(c.demonstrative), true), static_cast<std::int64_t>(c.captions.size()));
    EXPECT_THAT(h.Captions(), ElementsAreArray(c.captions));
  }
}

// Each case changes one setting and then runs the same drive with 前記. The last two texts differ
// only in 軸３０を回す, which stands behind the next paragraph number and so outside the excluded
// region. The result there is 1 and not 2, since 蓋２０ inside the region still does not count.
TEST(ShijigoDrive, SettingsAndSearchedText) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    const char* left;
    const char* right;
    std::int64_t result;
  } cases[] = {
      {"no candidate wanted", "Option", "ShijigoDriveChoices", "0", "蓋２０を閉じる。前記", "", 0},
      {"empty text before the caret", "Option", "ShijigoDriveChoices", "5", "", "", 0},
      {"the text after the caret is never searched", "Option", "ShijigoDriveChoices", "5", "前記",
       "蓋２０を閉じる。", 0},
      {"an excluded region is never searched", "ExcludeRegion", "ExcludeFreeStr", "True",
       "【特許文献１】蓋２０の文献\r【０００２】前記", "", 0},
      {"outside the region it is", "ExcludeRegion", "ExcludeFreeStr", "True",
       "【特許文献１】蓋２０の文献\r【０００２】軸３０を回す。前記", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveHarness h;
    // The setting is stored before the drive runs, so that this run works with it.
    h.SetSetting(U(c.section), U(c.key), U(c.value));
    h.SetCaretText(U(c.left), U(c.right));
    EXPECT_EQ(ShijigoDrive(h.Api(), U("前記"), false), c.result);
    // Without a candidate the demonstrative must not even be selected.
    if (c.result == 0) {
      EXPECT_THAT(h.events, IsEmpty());
    }
  }
}

}  // namespace
