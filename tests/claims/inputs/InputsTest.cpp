// "cic" and "n": the independent-claim count and the invention title typed at the caret.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "claims/inputs/IndependentClaimCount.h"
#include "claims/inputs/InventionTitle.h"
#include "kernel/frame/Messages.h"
#include "tests/formats/sections/SectionTestSupport.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_sections::Outline;
using testing_text::S;

namespace {

// Types two values derived from the whole document at the caret: the number of independent claims
// and the invention title. Both commands run on a prepared kernel, and the tests compare the
// recorded events with the status message that explains the result. One distinct title is typed at
// once, while several are offered in a menu with their sources. This helper writes the independent
// claims first and numbers on through the dependent ones, so Claims(12, 3) makes claims 1 to 12
// and then 13 to 15, which cite claim 1.
std::u16string Claims(int independent, int dependent) {
  std::u16string text;
  auto number = [](int n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  };
  int n = 0;
  for (int i = 0; i < independent; ++i) text += u"【請求項" + number(++n) + u"】\r　Ａを備える装置。\r";
  for (int i = 0; i < dependent; ++i) text += u"【請求項" + number(++n) + u"】\r　請求項１に記載の装置。\r";
  return text;
}

// Message 150 reports a typed count and 117 one that already stands before the caret. No count is
// typed when a claim number occurs twice (152, naming the heading), when there is no claim (122)
// or when the claims cite each other and none is independent (153).
TEST(IndependentClaimCount, TypesTheCountOrSaysWhyNot) {
  struct Case {
    std::u16string text;
    std::vector<std::string> events;
    std::u16string status;
  } cases[] = {
      {testing_sections::kApplication,
       {"UndoRecordStart(vn補完(２))", "TypeText(２)", "UndoRecordEnd()"}, LoadMessage(150, u"cic", u"２")},
      {Claims(12, 3), {"UndoRecordStart(vn補完(１２))", "TypeText(１２)", "UndoRecordEnd()"},
       LoadMessage(150, u"cic", u"１２")},
      // Already typed before the caret.
      // Already typed before the caret: the selection is only collapsed.
      {Claims(3, 1) + u"独立請求項の数　３", {"SelectionExpand(0, 0)"}, LoadMessage(117, u"cic", u"３")},
      {u"【請求項１】\r　Ａ。\r【請求項２】\r　Ｂ。\r【請求項２】\r　Ｃ。\r", {},
       LoadMessage(152, u"cic", u"【請求項２】")},
      {u"本文だけ。", {}, LoadMessage(122, u"cic", u"【請求項○】")},
      {u"【請求項１】\r　請求項２に記載のＡ。\r【請求項２】\r　請求項１に記載のＡ。\r", {},
       LoadMessage(153, u"cic")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text).substr(0, 60));
    KernelHarness h;
    testing_sections::Prepare(h, c.text);
    InputIndependentClaimCount(h.Api());
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    EXPECT_EQ(S(h.Status()), S(c.status));
  }
}

// Run works on the fixture's one kernel. A test that needs a second document creates its own
// harness, so that events and status of the first run do not mix with the next.
class InventionTitleTest : public testing::Test {
 protected:
  void Run(std::u16string_view left, std::u16string_view right = u"") {
    testing_sections::Prepare(h, left, right);
    InputInventionTitle(h.Api());
  }
  KernelHarness h;
};

// In the second row the title field and both claims give 装置; equal titles are merged, so no menu
// is needed.
TEST_F(InventionTitleTest, OneDistinctTitleIsTypedAtOnce) {
  struct Case {
    const char16_t* text;
    const char* typed;
  } cases[] = {
      // The placeholder of a draft is no title.
      {u"【発明の名称】●●\r【請求項１】\r　Ａを備える装置。\r【請求項２】\r　Ｂを備える装置。\r", "TypeText(装置)"},
      {u"【発明の名称】装置\r【請求項１】\r　Ａを備える装置。\r【請求項２】\r　請求項１に記載の装置。\r", "TypeText(装置)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.text));
    KernelHarness fresh;
    testing_sections::Prepare(fresh, c.text, u"");
    InputInventionTitle(fresh.Api());
    EXPECT_THAT(fresh.DocumentEvents(), ElementsAre("UndoRecordStart(vn補完(装置))", c.typed, "UndoRecordEnd()"));
    EXPECT_EQ(fresh.Status(), LoadMessage(106, u"n", u"装置"));
  }
}

TEST_F(InventionTitleTest, SeveralTitlesAreOfferedWithTheirSources) {
  Run(u"【発明の名称】装置\r【請求項１】\r　Ａを備える装置。\r【請求項２】\r　Ａを作る方法。\r"
      u"【請求項３】\r　Ｂを作る方法。\r");
  // 装置 comes from the title field and again from claim 1, 方法 from claims 2 and 3. A repeated title
  // keeps its first source, hence 発明の名称 and 請求項２ as the labels.
  EXPECT_THAT(Outline(h), ElementsAre("1<0 装置　〔発明の名称〕  (&J)", "2<0 方法　〔請求項２〕  (&K)",
                                      "3<0 キャンセル(&A) |"));
  const auto items = search_test::ParseMenuLines(h.Api().MenuString());
  // The entry carries its status text with it, joined from messages 106 and 131, because the
  // status stays empty until the user chooses.
  EXPECT_EQ(items[1].parameter, "@||@Code=2002@||@InputString=方法@||@SBar=" +
                                    S(MessageTemplateList(106, 131, {u"n", u"方法"})) + "@||@");
  EXPECT_EQ(items[2].toDo, "VNHdl_InputCancel");
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  EXPECT_EQ(h.Status(), u"");
}

TEST_F(InventionTitleTest, TheFieldIsCutAtItsFirstBreakOnlyWhenOffered) {
  // Counted as one title over two lines, typed as its first line.
  Run(u"【発明の名称】\r容器装置\r及び方法\r【技術分野】\r");
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("UndoRecordStart(vn補完(容器装置))", "TypeText(容器装置)", "UndoRecordEnd()"));
}

TEST_F(InventionTitleTest, TheCaretsOwnFieldIsNotOffered) {
  // The caret's field is the heading before it; the claim gives no title.
  Run(u"【発明の名称】装置", u"\r【請求項１】\r　Ａを備える\r");
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  EXPECT_EQ(h.Status(), u"");
  EXPECT_THAT(Outline(h), IsEmpty());
}

// The typed text may have 85 code units: a longer title keeps 71 and gains a 14-unit note. The
// message allows 20 and cuts to 17 + 3. The caption allows 35 and keeps all 35 before the dots, so
// a shortened caption is 38 units long.
TEST_F(InventionTitleTest, LongTitlesAreShortened) {
  const std::u16string title(90, u'長');
  EXPECT_EQ(TitleTypedText(title), std::u16string(71, u'長') + u"・・・（■長すぎるため省略）");
  EXPECT_EQ(TitleTypedText(std::u16string(85, u'長')), std::u16string(85, u'長'));
  EXPECT_EQ(TitleMessageText(title), std::u16string(17, u'長') + u"・・・");
  EXPECT_EQ(TitleMessageText(std::u16string(20, u'長')), std::u16string(20, u'長'));
  EXPECT_EQ(TitleCaptionText(title), std::u16string(35, u'長') + u"・・・");
  EXPECT_EQ(TitleCaptionText(std::u16string(35, u'長')), std::u16string(35, u'長'));
  // A cut that would fall between the halves of a pair keeps the pair out.
  const std::u16string pair = u"\U00020BB7";  // one character, two code units
  // This title has 70 + 2 + 20 = 92 units, so it is shortened, and a cut at 71 would split the
  // pair; one unit less is kept instead. The two lines below do the same at 17 and 35.
  const std::u16string paired = std::u16string(70, u'長') + pair + std::u16string(20, u'長');
  EXPECT_EQ(TitleTypedText(paired), std::u16string(70, u'長') + u"・・・（■長すぎるため省略）");
  EXPECT_EQ(TitleMessageText(std::u16string(16, u'長') + pair + u"長長長"), std::u16string(16, u'長') + u"・・・");
  EXPECT_EQ(TitleCaptionText(std::u16string(34, u'長') + pair), std::u16string(34, u'長') + u"・・・");
}

// Message 147 answers a text with neither a title field nor claims. Message 148 answers one that
// has them but yields no title: the field holds the placeholder and the claim text gives none.
TEST_F(InventionTitleTest, NoFieldOrNoTitle) {
  Run(u"本文だけ。");
  EXPECT_EQ(h.Status(), LoadMessage(147, u"n"));
  KernelHarness other;
  testing_sections::Prepare(other, u"【発明の名称】●●\r【請求項１】\r　Ａ\r");
  InputInventionTitle(other.Api());
  EXPECT_EQ(other.Status(), LoadMessage(148, u"n"));
  EXPECT_THAT(other.DocumentEvents(), IsEmpty());
}

}  // namespace
