// The section commands: single actions, their warnings and the menus of sections.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formats/sections/SectionCommand.h"
#include "kernel/frame/Messages.h"
#include "tests/formats/sections/SectionTestSupport.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_sections::kApplication;
using testing_sections::Outline;
using testing_text::S;

namespace {

// Feeds typed section commands through the analysis into SectionCommand and compares the three
// places where a result can show: document events, status text and menu. RunOn gives each command
// a fresh KernelHarness and prepares the document and the formats before running it, since the
// command works on both. A command with a single target acts on the document or only sets a
// message, while one that fits several sections builds a menu and leaves the document alone. The
// tests therefore also check that the other channel stayed empty.
void RunCommand(KernelHarness& h, std::u16string_view command) {
  const CommandAnalysis a = testing_sections::Analysed(h, command);
  SectionCommand(h.Api(), {a.CmdString, a.NameClaimFig, a.ClaimFigNumber, a.WhatToDo, a.FormatNumber});
}

// Holds copies, so the results can be compared after the harness that produced them is gone.
struct Outcome {
  std::vector<std::string> events;
  std::u16string status;
  // A line such as "5<4 text" is item 5 below item 4, with 0 for the top level. A closing ">"
  // marks a sub-menu and "-" a disabled item.
  std::vector<std::string> menu;
};

// Two claim formats and one figure format are in place for every command, whether it uses them or
// not.
Outcome RunOn(std::u16string_view text, std::u16string_view command) {
  KernelHarness h;
  testing_sections::Prepare(h, text);
  testing_sections::WriteFormats(h, {u"請求項<cn>においては、<～した>ものである。", u"第<cin>の観点の<hms>は"},
                                 {u"図<fn>は、<～図>である。"});
  RunCommand(h, command);
  return {h.DocumentEvents(), h.Status(), Outline(h)};
}

// A command reads as kind, number and action: "c3s" types claim 3 as it stands, and "ci2d" types
// the second independent claim as one line. A refused command must leave the event list empty, so
// the status text is the only trace of it.
TEST(SectionCommand, ActsOnTheNamedSectionOrSaysWhyNot) {
  // Claim 3 has a heading and no content. Claim 2 refers to claim 1, so the independent claims are
  // 1 and 3, and "ci2" means claim 3.
  const std::u16string empty3 = u"【請求項１】\r　Ａ。\r【請求項２】\r　請求項１に記載のＡ。\r【請求項３】\r\r";
  // Claim 3 is written twice and claim 2 is absent.
  const std::u16string twice3 = u"【請求項１】\r　Ａ。\r【請求項３】\r　Ｂ。\r【請求項３】\r　Ｃ。\r";
  struct Case {
    std::u16string text;
    const char16_t* command;
    std::vector<std::string> events;
    std::u16string status;
  } cases[] = {
      {kApplication, u"c3s",
       {"UndoRecordStart(vn入力[請求項３-そのまま])", "TypeText(容器に蓋をする方法。)", "UndoRecordEnd()"},
       LoadMessage(120, u"c3s", u"【請求項３】")},
      {kApplication, u"ci2d",
       {"UndoRecordStart(vn入力[請求項２-１行入力])", "TypeText(容器に蓋をする方法。)", "UndoRecordEnd()"},
       LoadMessage(121, u"ci2d", u"2番目の独立請求項（【請求項３】）")},
      {kApplication, u"c9", {}, LoadMessage(115, u"c9", u"【請求項９】")},
      {kApplication, u"f3j", {}, LoadMessage(115, u"f3j", u"【図３】")},
      {kApplication, u"ci3", {}, LoadMessage(115, u"ci3", u"3番目の独立請求項の【請求項○】")},
      {u"本文だけ。", u"c", {}, LoadMessage(122, u"c", u"【請求項○】")},
      {u"本文だけ。", u"fs", {}, LoadMessage(122, u"fs", u"【図○】")},
      {empty3, u"c3s", {}, LoadMessage(155, u"c3s", u"【請求項３】")},
      {empty3, u"c3f1", {}, LoadMessage(155, u"c3f1", u"【請求項３】")},
      // A heading-only claim counts as independent: the field lacking content is named by the claim found.
      {empty3, u"ci2s", {}, LoadMessage(155, u"ci2s", u"2番目の独立請求項（【請求項３】）")},
      // The jump needs no content.
      {empty3, u"c3j", {"SelectionExpand(6, -2)"}, LoadMessage(114, u"c3j", u"【請求項３】")},
      // An independent-claim command cannot count past a repeated heading.
      {twice3, u"ci2", {}, LoadMessage(149, u"ci2", u"請求項３")},
      {twice3, u"ci", {}, LoadMessage(149, u"ci", u"請求項３")},
      // A duplicate elsewhere is warned about; the named section is still typed.
      {twice3, u"c1s", {"UndoRecordStart(vn入力[請求項１-そのまま])", "TypeText(Ａ。)", "UndoRecordEnd()"},
       LoadMessage(120, u"c1s", u"【請求項１】")},
  };
  for (const Case& c : cases) {
    // The text is cut to 60 bytes to keep the trace short.
    SCOPED_TRACE(S(c.command) + " on " + S(c.text).substr(0, 60));
    const Outcome o = RunOn(c.text, c.command);
    EXPECT_THAT(o.events, ElementsAreArray(c.events));
    EXPECT_EQ(S(o.status), S(c.status));
    EXPECT_THAT(o.menu, IsEmpty());
  }
}

// Without a number all figures go into one window instead of a menu. Only the beginning is
// compared, far enough to see the first figure, the separator "<~>" and the start of the second.
TEST(SectionCommand, ShowsEverySectionOfAKindWithoutANumber) {
  const Outcome o = RunOn(kApplication, u"fv");
  // Stops the test before events[0] is read from an empty list.
  ASSERT_EQ(o.events.size(), 1u);
  EXPECT_EQ(o.events[0].rfind("InfoWindow(図, 0, 0, 【図１】　装置の斜視図である。<~>【図２】", 0), 0u) << o.events[0];
}

// Items are numbered in the order they are written, children before the next sibling. In the "ci"
// menu the format item 4 is followed by its formats 5 and 6, so the jump is 7 and the second
// independent claim starts at 9. That one is claim 3, so its previews show 3 for "<cn>" but 2 for
// "<cin>".
TEST(SectionCommand, MenusOfSections) {
  // The two headings of claim 3 are the second and third claim blocks, which is why their access
  // keys are 2 and 3 and not 1 and 2.
  const std::u16string twice3 = u"【請求項１】\r　Ａ。\r【請求項３】\r　Ｂ。\r【請求項３】\r　Ｃ。\r";
  const std::u16string empty2 = u"【請求項１】\r　Ａ。\r【請求項２】\r\r【請求項３】\r　請求項１に記載のＡ。\r";
  struct Case {
    std::u16string text;
    const char16_t* command;
    std::vector<std::string> menu;
    std::u16string status;
  } cases[] = {
      {kApplication, u"cj",
       {"1<0 【請求項１】  (&1)", "2<0 【請求項２】  (&2)", "3<0 【請求項３】  (&3)", "4<0 【請求項４】  (&4)"},
       u""},
      // A claim with only its heading cannot be typed: its item is disabled.
      {empty2, u"cs", {"1<0 【請求項１】  (&1)", "2<0 【請求項２】  (&2) -", "3<0 【請求項３】  (&3)"}, u""},
      {kApplication, u"ci",
       {"1<0 1番目の独立請求項…【請求項１】  (&1) >", "2<1 挿入−そのまま(&S)", "3<1 挿入−１行の形で(&D)",
        "4<1 挿入−フォーマットに従って(&F) >", "5<4 請求項１においては、<～した>ものである。  (&1)",
        "6<4 第１の観点の○○は  (&2)", "7<1 ジャンプ(&J) |", "8<1 内容の表示(&V) |",
        "9<0 2番目の独立請求項…【請求項３】  (&2) >", "10<9 挿入−そのまま(&S)", "11<9 挿入−１行の形で(&D)",
        "12<9 挿入−フォーマットに従って(&F) >", "13<12 請求項３においては、<～した>ものである。  (&1)",
        "14<12 第２の観点の○○は  (&2)", "15<9 ジャンプ(&J) |", "16<9 内容の表示(&V) |"},
       u""},
      {kApplication, u"ff",
       {"1<0 【図１】  (&1) >", "2<1 図１は、<～図>である。  (&1)", "3<0 【図２】  (&2) >",
        "4<3 図２は、<～図>である。  (&1)", "5<0 【図１】  (&3) > -"},
       LoadMessage(127, u"図１")},
      // A heading written twice: a menu of the two, each with its actions.
      {twice3, u"c3j", {"1<0 【請求項３】  (&2)", "2<0 【請求項３】  (&3)"}, LoadMessage(127, u"請求項３")},
      // Every claim dependent: no independent claim to list, no message of its own.
      {u"【請求項１】\r　請求項２に記載のＡ。\r【請求項２】\r　請求項１に記載のＡ。\r", u"ci", {}, u""},
      {u"【請求項１】\r　請求項２に記載のＡ。\r【請求項２】\r　請求項１に記載のＡ。\r", u"cis", {},
       LoadMessage(157, u"cis", u"【請求項○】")},
      {u"【書類名】図面\r【図１】\r【図２】\r", u"fd", {}, LoadMessage(157, u"fd", u"【図○】")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.command) + " on " + S(c.text).substr(0, 60));
    const Outcome o = RunOn(c.text, c.command);
    EXPECT_THAT(o.menu, ElementsAreArray(c.menu));
    EXPECT_EQ(S(o.status), S(c.status));
    // Building a menu must not touch the document.
    EXPECT_THAT(o.events, IsEmpty());
  }
}

// Both headings carry the number 3, so the command alone could not tell them apart. FindIndex
// counts the claim blocks from 0: claim 1 is block 0 and the two items point to blocks 1 and 2.
TEST(SectionCommand, ItemsCarryTheirCommandAndBlockIndex) {
  KernelHarness h;
  testing_sections::Prepare(h, u"【請求項１】\r　Ａ。\r【請求項３】\r　Ｂ。\r【請求項３】\r　Ｃ。\r");
  RunCommand(h, u"c3f2");
  const auto items = search_test::ParseMenuLines(h.Api().MenuString());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].toDo, "HandleAfterSelect");
  EXPECT_EQ(items[0].parameter, "@||@Code=2003@||@Command=c3f2@||@FindIndex=1@||@");
  EXPECT_EQ(items[1].parameter, "@||@Code=2003@||@Command=c3f2@||@FindIndex=2@||@");
}

// Ten digits serve as access keys, 1 to 9 and then 0 for the tenth item, so the eleventh has none
// left.
TEST(SectionCommand, TheEleventhSectionHasNoAccessKey) {
  std::u16string text;
  for (int i = 1; i <= 11; ++i) {
    const std::string n = std::to_string(i);
    // Widening char by char is enough here, as the number consists of ASCII digits.
    text += u"【図" + std::u16string(n.begin(), n.end()) + u"】\rＡの図である。\r";
  }
  const Outcome o = RunOn(text, u"fj");
  ASSERT_EQ(o.menu.size(), 11u);
  EXPECT_EQ(o.menu[9], "10<0 【図10】  (&0)");
  EXPECT_EQ(o.menu[10], "11<0 【図11】");
}

// Kinds 1 and 2 compare the second argument with the third and ignore the fourth. Kind 3 compares
// the second with the fourth, so 2, 5, 2 matches and 2, 2, -2 does not. Another kind matches
// nothing, even with three equal values.
TEST(SectionCommand, MatchByKind) {
  EXPECT_TRUE(MatchByKind(1, 3, 3, -2));
  EXPECT_TRUE(MatchByKind(2, 3, 3, -1));
  EXPECT_FALSE(MatchByKind(1, 3, 4, 3));
  EXPECT_TRUE(MatchByKind(3, 2, 5, 2));
  EXPECT_FALSE(MatchByKind(3, 2, 2, -2));
  EXPECT_FALSE(MatchByKind(4, 3, 3, 3));
}

}  // namespace
