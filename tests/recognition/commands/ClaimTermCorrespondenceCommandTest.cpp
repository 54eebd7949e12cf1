/*
 * Tests the claim term check in two stages. First come the two functions that cut the claims and
 * the embodiment out of a whole document, then the command itself, which gets the document as the
 * text before the caret and types its report. The typed text is read back from the harness events.
 */
#include "recognition/commands/ClaimTermCorrespondenceCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/recognition/commands/CommandFixture.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

namespace {

TEST(ClaimsTextForCorrespondence, TakesTheClaimBodies) {
  // Each body that is kept gets one more paragraph mark at its end, so "Ａ。\r" comes out as
  // "Ａ。\r\r". A blank body is dropped without leaving a mark.
  struct Case {
    const char* note;
    const char* whole;
    // When true, the result is the first body with real text, which need not be that of claim 1.
    bool firstOnly;
    const char* claims;
  };
  const Case cases[] = {
      {"full- and half-width numbers; paragraph marks stay", "【請求項１】Ａ。\r【請求項2】Ｂ。", false, "Ａ。\r\rＢ。\r"},
      {"leading zero is no claim heading", "【請求項01】Ａ。\r【請求項１】Ｂ。", false, "Ｂ。\r"},
      {"cut at an empty paragraph", "【請求項１】Ａ。\r\r説明", false, "Ａ。\r"},
      {"cut at a page break", "【請求項１】Ａ。\f【書類名】", false, "Ａ。\r"},
      {"blank bodies contribute nothing", "【請求項１】　 【請求項２】Ｂ。", false, "Ｂ。\r"},
      {"flc1 takes the first non-empty body", "【請求項１】【請求項２】Ｂ。【請求項３】Ｃ。", true, "Ｂ。\r"},
      // A draft's claim 1 still to be written: its heading, then a paragraph mark.
      {"a body of paragraph marks and spaces is empty", "【請求項１】\r【請求項２】\rＢ。\r", true, "\rＢ。\r\r"},
      {"marks and spaces mixed", "【請求項１】\r　\r 【請求項２】Ｂ。", false, "Ｂ。\r"},
      {"no claims", "本文のみ", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(S(ClaimsTextForCorrespondence(U(c.whole), c.firstOnly)), c.claims);
  }
}

TEST(EmbodimentTextForCorrespondence, CutsAtTheHeadings) {
  // The embodiment starts after its heading, or at the start of the text when there is none, and
  // ends at the next document name.
  struct Case {
    const char* note;
    const char* whole;
    const char* embodiment;
  };
  const Case cases[] = {
      {"after the embodiment heading, before the next document",
       "前【発明を実施するための形態】本文【書類名】特許請求の範囲", "本文"},
      {"no heading: up to the first document name", "本文【書類名】要約書", "本文"},
      {"begins with a document name: empty", "【書類名】明細書", ""},
      {"no headings at all", "本文", "本文"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(S(EmbodimentTextForCorrespondence(U(c.whole))), c.embodiment);
  }
}

using CheckClaimTermCorrespondenceTest = CommandFixture;

TEST_F(CheckClaimTermCorrespondenceTest, TypesTheReportOnce) {
  // The phrase 制御手段としての制御部１０ ties the claim's term 制御手段 to numeral １０. The closing document name
  // ends the embodiment, so the claims appended below are not part of it.
  const std::string embodiment =
      "【書類名】明細書\r【発明を実施するための形態】\r制御手段としての制御部１０が動作する。モータ２が回る。\r"
      "【書類名】特許請求の範囲\r";
  struct Case {
    const char* note;
    std::string claims;
    bool firstOnly;
  } cases[] = {
      {"fl: every claim", "【請求項１】\r制御手段と、モータと、ギアとを備える装置。\r"
                          "【請求項２】\r前記モータが回転する請求項１に記載の装置。\r", false},
      // Former fault: claim 1 of a draft, its heading and a paragraph mark,
      // counted as text, and flc1 typed nothing.
      {"flc1 passes over a claim still to be written",
       "【請求項１】\r【請求項２】\r制御手段と、モータと、ギアとを備える装置。\r", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // The harness serves both cases; without clearing, the second would see two reports.
    h.events.clear();
    h.SetCaretText(U(embodiment + c.claims), U(""));
    CheckClaimTermCorrespondence(h.Api(), c.firstOnly);
    // Terms without a numeral in the embodiment come first, marked 不明, then the numbered ones.
    // Both cases give the same report, because claim 2 of the first only repeats モータ and 装置.
    EXPECT_THAT(h.events, ElementsAre("TypeText(　■　■不明■（ギア）\r　■　■不明■（装置）\r"
                                      "　２　モータ\r　１０　制御部（制御手段）)"));
  }
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(CheckClaimTermCorrespondenceTest, NoClaimsTypesAnEmptyText) {
  h.SetCaretText(U("本文だけの文書"), U(""));
  // A document without claims still leads to one TypeText call, with an empty text.
  CheckClaimTermCorrespondence(h.Api(), true);
  EXPECT_THAT(h.events, ElementsAre("TypeText()"));
}

}  // namespace
