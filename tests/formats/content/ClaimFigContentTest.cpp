// Claim and figure blocks: the search, the expansion and the content input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "claims/blocks/ClaimFigBlockSearch.h"
#include "formats/content/ClaimFigContentInput.h"
#include "formats/content/ClaimFigExpansion.h"
#include "foundation/store/IniFile.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"
#include "platform/com/Bstr.h"
#include "tests/formats/FormatTestSupport.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_formats::kApplication;
using testing_text::S;

namespace {

// The heading runs to its closing bracket and the content starts after the break and indent that
// follow. The content ends at the first blank line or form feed, and its own last line break is
// dropped, while inner breaks and indents stay. In "【請求項１】\r\rＡ" the blank line comes straight
// after the heading, so the content is empty although Ａ follows.
TEST(ClaimFigBlock, CutIntoHeadingAndContent) {
  struct Case {
    const char16_t *block, *heading, *content;
  } cases[] = {
      {u"【請求項１】\r　Ａ。\r\r自由な段落", u"【請求項１】", u"Ａ。"},
      {u"【図２】\r　蓋の断面図である。\r　拡大して示す。\r", u"【図２】", u"蓋の断面図である。\r　拡大して示す。"},
      {u"【請求項１】 Ａ\fＢ", u"【請求項１】", u"Ａ"},
      {u"【請求項１】\r\rＡ", u"【請求項１】", u""},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.block));
    const ClaimFigBlockParts parts = CutClaimFigBlock(c.block);
    EXPECT_EQ(parts.Heading, c.heading);
    EXPECT_EQ(parts.Content, c.content);
  }
}

// Kinds 1 and 2 look for the number written in a claim or figure heading, while kind 3 counts
// independent claims. The result is a zero-based position among all blocks of the claims or
// figures, or -1: the second independent claim is claim 5, hence index 4. A heading with an
// oversized number still takes up a position, so 【図１】 after it has index 1, whereas 【請求項０１】 takes
// up none.
TEST(ClaimFigBlock, FoundByKindAndNumber) {
  struct Case {
    const char16_t* text;
    std::int64_t kind, n, index;
  } cases[] = {
      {kApplication, 1, 3, 2},
      {kApplication, 1, 5, 4},
      {kApplication, 1, 6, -1},
      {kApplication, 2, 1, 0},   // the brief description, not the drawing further on
      {kApplication, 2, 3, 2},
      {kApplication, 3, 1, 0},
      {kApplication, 3, 2, 4},   // claims 1 and 5 are the independent ones
      {kApplication, 3, 3, -1},
      {kApplication, 1, 0, -1},
      {kApplication, 4, 1, -1},
      {u"【請求項３】\rＡ。\r【請求項３】\rＢ。\r", 1, 3, 0},
      {u"【請求項１】\rＡ。\r【請求項１２】\rＢ。\r", 1, 12, 1},
      {u"【請求項１】\rＡ。\r【請求項１２】\rＢ。\r", 1, 1, 0},
      {u"【請求項０１】\rＡ。\r【請求項1】\rＢ。\r", 1, 1, 0},  // 【請求項０１】 is no block
      {u"【図99999999999999999999】\rＡ。\r【図１】\rＢ。\r", 2, 1, 1},
      {u"【請求項99999999999999999999】\rＡ。\r【請求項１】\rＢ。\r", 3, 1, 1},
      {u"本文のみ", 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text).substr(0, 40) + " kind " + std::to_string(c.kind) + " n " + std::to_string(c.n));
    // Each row gets its own harness, so no document text carries over from the row before.
    KernelHarness h;
    testing_formats::Prepare(h, c.text);
    EXPECT_EQ(FindClaimFigBlock(h.Api(), c.kind, c.n), c.index);
  }
}

// The text runs from behind the heading to the next 【書類名】, or to the end if there is none. In the
// first row an earlier embodiment heading does not start the result: Ａ is left out and only Ｂ
// comes back. Text without such a heading is returned whole.
TEST(ClaimFigBlock, EmbodimentText) {
  EXPECT_EQ(EmbodimentText(u"前【発明の実施の形態】Ａ【発明を実施するための形態】Ｂ【書類名】図面"), u"Ｂ");
  EXPECT_EQ(EmbodimentText(u"前【発明を実施するための最良の形態】Ｃ"), u"Ｃ");
  EXPECT_EQ(EmbodimentText(u"見出しなし"), u"見出しなし");
}

class ClaimFigExpansionTest : public testing::Test {
 protected:
  void SetUp() override {
    // The starting claim formats take numbers 1 to 7, so this one becomes format 8. It expands to
    // nothing for the independent claim 1, which the tests of empty results rely on.
    testing_formats::WriteStartingFormats(h, {{u"[従:前記の装置。]", u"", u""}});
    testing_formats::Prepare(h, kApplication);
  }
  // The index chooses the block that is quoted; the number inside the request does not have to
  // agree with it.
  ClaimFigExpansion Expand(const ClaimFigRequest& r, std::int64_t index, bool formatDrive = false) {
    return ExpandClaimFigFormat(h.Api(), r, index, formatDrive);
  }
  KernelHarness h;
};

TEST_F(ClaimFigExpansionTest, ContentAsItIsOrAsOneLine) {
  const std::u16string lines = u"前記容器は、\r　樹脂製であり、\r　円筒形である請求項１に記載の装置。";
  // A request lists command text, kind, number, action letter and format number, with -1 where no
  // format is named. Index 2 is the third claim block. Action s keeps the line breaks and indents;
  // action d below removes both, joining the three lines into one.
  ClaimFigExpansion e = Expand({u"c3s", 1, 3, u"s", -1}, 2);
  EXPECT_EQ(e.Text, lines);
  EXPECT_EQ(e.SuccessMessage, LoadMessage(120, u"c3s", u"【請求項３】"));
  e = Expand({u"c3d", 1, 3, u"d", -1}, 2);
  EXPECT_EQ(S(e.Text), "前記容器は、樹脂製であり、円筒形である請求項１に記載の装置。");
  EXPECT_EQ(e.SuccessMessage, LoadMessage(121, u"c3d", u"【請求項３】"));
  // For kind 3 the number is an ordinal: 2 means the second independent claim, which is claim 5 at
  // index 4. The message label therefore gives both the ordinal and the real heading.
  e = Expand({u"ci2s", 3, 2, u"s", -1}, 4);
  EXPECT_EQ(S(e.Text), "容器に蓋をする方法。");
  EXPECT_EQ(e.SuccessMessage, LoadMessage(120, u"ci2s", u"2番目の独立請求項（【請求項５】）"));
  e = Expand({u"c3s", 1, 3, u"s", -1}, 2, true);
  EXPECT_EQ(e.Text, lines);
  EXPECT_EQ(e.SuccessMessage, u"");  // the format drive reports for itself
  // An unknown single letter still yields the text as it stands, but no success message.
  e = Expand({u"c3x", 1, 3, u"x", -1}, 2);
  EXPECT_EQ(e.Text, lines);
  EXPECT_EQ(e.SuccessMessage, u"");
  // The expansion hands its success message back instead of showing it, so that the caller can
  // report after the typing is done.
  EXPECT_EQ(h.Status(), u"");
}

TEST_F(ClaimFigExpansionTest, ThroughAFormat) {
  struct Case {
    ClaimFigRequest request;
    std::int64_t index;
    const char *text, *label;
  } cases[] = {
      {{u"f1f2", 2, 1, u"f", 2}, 0, "図１は、本発明の装置の斜視図である。", "【図１】"},
      {{u"f3f3", 2, 3, u"f", 3}, 2, "図３には制御の流れが示され、", "【図３】"},
      // Former fault: the wording engine's line marker was typed into the
      // document; a figure's line break stays a line break.
      {{u"f2f1", 2, 2, u"f", 1}, 1, "図２は蓋の断面図である。\r拡大して示す、", "【図２】"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.request.CmdString));
    const ClaimFigExpansion e = Expand(c.request, c.index);
    EXPECT_EQ(S(e.Text), c.text);
    // Message 112 names the command, the block's heading and the format used.
    EXPECT_EQ(e.SuccessMessage, LoadMessage(112, c.request.CmdString, testing_text::U(c.label),
                                            u"≪フォーマット" + testing_text::U(std::to_string(c.request.FormatNumber)) + u"≫"));
  }
  // A claim goes through the wording engine; the number keeps the heading's width.
  ClaimFigExpansion e = Expand({u"c1f1", 1, 1, u"f", 1}, 0);
  EXPECT_THAT(S(e.Text), testing::StartsWith("請求項１においては、"));
  EXPECT_THAT(S(e.Text), testing::EndsWith("ものである。"));
  EXPECT_EQ(e.Text.find(u"<~_r~r_~>"), std::u16string::npos);
  e = Expand({u"ci2f1", 3, 2, u"f", 1}, 4);
  // The request asks for ordinal 2, yet the text opens with 請求項５, because the number comes from
  // the heading of the block at index 4.
  EXPECT_THAT(S(e.Text), testing::StartsWith("請求項５においては、"));
  EXPECT_EQ(e.SuccessMessage, LoadMessage(112, u"ci2f1", u"2番目の独立請求項（【請求項５】）", u"≪フォーマット1≫"));
}

// Incomplete requests stay silent. A missing block, a block without text or an empty expansion is
// reported, except from the format drive. A missing format is reported in both cases. Figure index
// 3 is the 【図１】 of the drawings, which has a heading but no text.
TEST_F(ClaimFigExpansionTest, NothingToInput) {
  struct Case {
    const char* why;
    ClaimFigRequest request;
    std::int64_t index;
    bool formatDrive;
    std::u16string status;
  } cases[] = {
      {"no number", {u"cs", 1, -1, u"s", -1}, 0, false, u""},
      {"no action", {u"c3", 1, 3, u"WhatToDoUnknown", -1}, 2, false, u""},
      {"f without a format", {u"c3f", 1, 3, u"f", -1}, 2, false, u""},
      {"not a claim or figure", {u"x", 2601, 3, u"s", -1}, 2, false, u""},
      {"no block at the index", {u"c3s", 1, 3, u"s", -1}, 9, false, LoadMessage(155, u"c3s", u"")},
      {"a block without text", {u"f1s", 2, 1, u"s", -1}, 3, false, LoadMessage(155, u"f1s", u"【図１】")},
      {"… from the format drive", {u"f1f1", 2, 1, u"f", 1}, 3, true, u""},
      {"no format 9", {u"c1f9", 1, 1, u"f", 9}, 0, false, LoadMessage(133, u"c1f9", u"≪フォーマット9≫")},
      {"… also from the format drive", {u"c1f9", 1, 1, u"f", 9}, 0, true, LoadMessage(133, u"c1f9", u"≪フォーマット9≫")},
      {"an empty expansion", {u"c1f8", 1, 1, u"f", 8}, 0, false,
       LoadMessage(174, u"c1f8", u"【請求項１】", u"≪フォーマット8≫")},
      {"… from the format drive", {u"c1f8", 1, 1, u"f", 8}, 0, true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The status is cleared first, since a row that expects silence would otherwise see the
    // message of the row before.
    h.Api().PutStatusBar(u"");
    const ClaimFigExpansion e = Expand(c.request, c.index, c.formatDrive);
    EXPECT_EQ(e.Text, u"");
    EXPECT_EQ(e.SuccessMessage, u"");
    EXPECT_EQ(S(h.Status()), S(c.status));
  }
}

class ClaimFigContentInputTest : public ClaimFigExpansionTest {
 protected:
  void SetUp() override {
    // The base setup writes the starting settings and the document, so it runs before the option
    // is put on top.
    ClaimFigExpansionTest::SetUp();
    h.SetSetting(u"Option", u"SBarOut", u"1");  // every status text shows as an event
  }
};

TEST_F(ClaimFigContentInputTest, TypesAsOneUndoStepThenReports) {
  struct Case {
    ClaimFigRequest request;
    std::int64_t index;
    const char *label, *typed;
  } cases[] = {
      {{u"c3d", 1, 3, u"d", -1}, 2, "vn入力[請求項３-１行入力]", "前記容器は、樹脂製であり、円筒形である請求項１に記載の装置。"},
      {{u"f12s", 2, 12, u"s", -1}, 0, "vn入力[図１２-そのまま]", "本発明の装置の斜視図である。"},
      {{u"f1f2", 2, 1, u"f", 2}, 0, "vn入力[図１-フォーマット入力]", "図１は、本発明の装置の斜視図である。"},
      // The ordinal asked for, not the claim number, names the step.
      {{u"ci2s", 3, 2, u"s", -1}, 4, "vn入力[請求項２-そのまま]", "容器に蓋をする方法。"},
  };
  // The log counter adds up over all rows, so the expected value does too: 30 + 14 + 18 + 10 = 72
  // characters.
  std::int64_t typedChars = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    typedChars += static_cast<std::int64_t>(testing_text::U(c.typed).size());
    // Clearing here makes positions 0 to 3 below belong to this row alone.
    h.events.clear();
    EXPECT_TRUE(InputClaimFigRequest(h.Api(), c.request, c.index, false));
    // This has to be an assertion that stops the test, because the lines below index into the
    // list.
    ASSERT_EQ(h.events.size(), 4u);
    // The undo label is built from the request, not from the block: f12s on index 0 types the text
    // of figure 1 under the name 図１２.
    EXPECT_EQ(h.events[0], std::string("UndoRecordStart(") + c.label + ")");
    EXPECT_EQ(h.events[1], std::string("TypeText(") + c.typed + ")");
    EXPECT_EQ(h.events[2], "UndoRecordEnd()");
    // Former fault: the success message was set before anything was typed.
    EXPECT_THAT(h.events[3], testing::StartsWith("StatusBarOut("));
    EXPECT_THAT(S(h.Status()), testing::HasSubstr("「" + S(c.request.CmdString) + "」"));
  }
  const CIniFile ini(h.SettingsPath());
  // The log row is stored in encoded form and has to be decoded before a single counter can be
  // compared.
  const DriveLogCounters counts = DriveLogDecodeRow(ini.GetString(u"DriveLog", u"00", u""));
  EXPECT_EQ(counts[4], typedChars);  // characters written by functions
}

TEST_F(ClaimFigContentInputTest, NothingTypedNoUndoStep) {
  // Former fault: message 112 said the claim was input although the
  // expansion came out empty and nothing was typed.
  EXPECT_FALSE(InputClaimFigRequest(h.Api(), {u"c1f8", 1, 1, u"f", 8}, 0, false));
  // The status message set here is no document event, so the list stays empty even with SBarOut
  // switched on.
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  // The message is spelled out instead of loaded by number, so its wording and the order of its
  // inserts are checked as well.
  EXPECT_EQ(S(h.Status()), "varnoke発動（コマンドドライブ）。（！）コマンド文字列「c1f8」が認識されましたが、"
                           "【請求項１】の内容を≪フォーマット8≫に従って展開した結果が空になったため、何も入力しませんでした。");
  h.Api().PutStatusBar(u"");
  // Index 7 lies beyond the five claims (0 to 4). With the format drive flag set this fails
  // without a message.
  EXPECT_FALSE(InputClaimFigRequest(h.Api(), {u"c4s", 1, 4, u"s", -1}, 7, true));
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  EXPECT_EQ(h.Status(), u"");
}

TEST_F(ClaimFigContentInputTest, TheIndexNotTheNumberSelectsTheBlock) {
  // A menu built before an edit: its item for claim 3 now stands on block 0.
  EXPECT_TRUE(InputClaimFigRequest(h.Api(), {u"c3s", 1, 3, u"s", -1}, 0, false));
  EXPECT_THAT(h.DocumentEvents(), testing::Contains("TypeText(容器と、前記容器を覆う蓋と、を備える装置。)"));
}

// Actions v and j return true although they type nothing: v opens a window with the block, j only
// moves the selection, and neither opens an undo record. An unknown action also returns true, so
// the result does not tell whether the document changed.
TEST_F(ClaimFigContentInputTest, ShowJumpAndOtherLetters) {
  EXPECT_TRUE(InputClaimFigRequest(h.Api(), {u"c3v", 1, 3, u"v", -1}, 2, false));
  EXPECT_THAT(h.DocumentEvents(), ElementsAre(testing::StartsWith("InfoWindow(請求項, 3, 5, 【請求項３】")));
  h.events.clear();
  EXPECT_TRUE(InputClaimFigRequest(h.Api(), {u"f2j", 2, 2, u"j", -1}, 1, false));
  EXPECT_THAT(h.DocumentEvents(), ElementsAre(testing::StartsWith("SelectionExpand(")));
  h.events.clear();
  EXPECT_TRUE(InputClaimFigRequest(h.Api(), {u"c3", 1, 3, u"WhatToDoUnknown", -1}, 2, false));
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
}

TEST_F(ClaimFigContentInputTest, CommandTextsThroughTheAnalysis) {
  EXPECT_FALSE(InputClaimFigContent(h.Api(), u"c3q", 2, false));  // not a command: no report
  EXPECT_TRUE(InputClaimFigContent(h.Api(), u"c3", 2, false));    // no action: nothing
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  // This entry point takes the same command text and index, but no format drive flag.
  EXPECT_TRUE(InputClaimFigContentCmd(h.Api(), u"f1f2", 0));
  EXPECT_THAT(h.DocumentEvents(), testing::Contains("TypeText(図１は、本発明の装置の斜視図である。)"));
  // A picked section menu item (action code 2003) carries Command and FindIndex.
  h.events.clear();
  // The menu item's fields are separated by @||@. FindIndex=4 picks claim 5, while the label still
  // shows the ordinal 2 from ci2d.
  platform::Bstr prm(u"@||@Code=2003@||@Command=ci2d@||@FindIndex=4@||@");
  EXPECT_EQ(h.Object().Varnoke_HandleAfterSelect(prm.Get()), S_OK);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("UndoRecordStart(vn入力[請求項２-１行入力])",
                                              "TypeText(容器に蓋をする方法。)", "UndoRecordEnd()"));
  h.events.clear();
  // An empty FindIndex selects no block: the call still returns S_OK and nothing is typed.
  platform::Bstr noIndex(u"@||@Code=2003@||@Command=c1s@||@FindIndex=@||@");
  EXPECT_EQ(h.Object().Varnoke_HandleAfterSelect(noIndex.Get()), S_OK);
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
}

}  // namespace
