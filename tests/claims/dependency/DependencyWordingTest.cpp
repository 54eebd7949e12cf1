// tests/claims/dependency/DependencyWordingTest.cpp - dependency wording, its settings, title and input command.
#include "claims/dependency/DependencyWording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "claims/dependency/InputClaimDependencyExpression.h"
#include "foundation/strings/Numbers.h"
#include "platform/ui/ScriptedUi.h"
#include "services/ranges/NumberRanges.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// Follows a dependency wording from the typed claim numbers to the text in the document. The
// numbers are parsed into a normalised range text, which becomes a template of placeholders and
// then, with the settings, the wording; the builder adds a title the cited claims share. The
// command takes the numbers from a scripted dialog, types the wording with an ending that suits
// the caret and stores the entry in the history. This helper supplies the normalised text for the
// template tests, and a parse failure is recorded without stopping the test.
std::u16string Normalised(const char* text) {
  NumberRangeList ranges;
  EXPECT_TRUE(ParseNumberRanges(ranges, U(text))) << text;
  return ranges.Text;
}

// Template and wording are checked separately, so a failure shows which step went wrong. As the
// rows show, <E> and <F> enclose a range, <G> adds the "any one of" phrase, <H> is the comma and
// <D> the "or". A range of two, such as 1-2, is worded like the list 1,2, while 1-3 becomes
// <A>１<E><A_>３<F><G><B>.
TEST(DependencyWording, TemplatesAndDefaultWording) {
  struct Case {
    const char* text;
    const char* tmpl;
    const char* wording;
  } cases[] = {
      {"3", "<A>３<B>", "請求項３に記載の"},
      {"1,2", "<A>１<D><A_>２<B>", "請求項１又は請求項２に記載の"},
      {"1-2", "<A>１<D><A_>２<B>", "請求項１又は請求項２に記載の"},
      {"1,3,5", "<A>１<H><A_>３<H><D><A_>５<B>", "請求項１、請求項３、又は請求項５に記載の"},
      {"1-3", "<A>１<E><A_>３<F><G><B>", "請求項１から請求項３までの何れか一項に記載の"},
      {"1-3,5", "<A>１<E><A_>３<F><G_><H><D><A__>５<B>", "請求項１から請求項３までの何れか一項、又は請求項５に記載の"},
      {"1-3,5,9", "<A>１<E><A_>３<F><G_><H><A__>５<H><D><A__>９<B>",
       "請求項１から請求項３までの何れか一項、請求項５、又は請求項９に記載の"},
      {"2,4-6", "<A>２<H><D><A__>４<E><A_>６<F><G><B>", "請求項２、又は請求項４から請求項６までの何れか一項に記載の"},
      {"10,12", "<A>１０<D><A_>１２<B>", "請求項１０又は請求項１２に記載の"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::u16string tmpl = DependencyTemplate(Normalised(c.text));
    EXPECT_EQ(S(tmpl), c.tmpl);
    EXPECT_EQ(S(ResolveDependencyTemplate(tmpl, DependencyWordingSettings{})), c.wording);
  }
}

// AFreq decides how often 請求項 is repeated: 2 drops it at <A_> but keeps it at <A__>, and 3 drops
// it at both. A list without ranges has no <A__>, so 1,3,5 reads the same for 2 and 3. GLastOnly
// drops the phrase at <G_>, the mark of a range with more entries behind it; in 1-3,5,9 the phrase
// therefore disappears altogether.
TEST(DependencyWording, RepeatedWordAndLastRangeOnlySettings) {
  struct Case {
    const char* text;
    std::int64_t aFreq;
    bool gLastOnly;
    const char* wording;
  } cases[] = {
      {"1-3,5,9", 2, false, "請求項１から３までの何れか一項、請求項５、又は請求項９に記載の"},
      {"1-3,5,9", 3, false, "請求項１から３までの何れか一項、５、又は９に記載の"},
      {"1,3,5", 2, false, "請求項１、３、又は５に記載の"},
      {"1,3,5", 3, false, "請求項１、３、又は５に記載の"},
      {"1-3,5,9", 1, true, "請求項１から請求項３まで、請求項５、又は請求項９に記載の"},
      {"1-3,5-7", 1, true, "請求項１から請求項３まで、又は請求項５から請求項７までの何れか一項に記載の"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.aFreq));
    DependencyWordingSettings s;
    s.AFreq = c.aFreq;
    s.GLastOnly = c.gLastOnly;
    EXPECT_EQ(S(ResolveDependencyTemplate(DependencyTemplate(Normalised(c.text)), s)), c.wording);
  }
}

class DependencyCommandTest : public testing::Test {
 protected:
  // The kernel needs its patterns before a test builds a wording. Tests that create their own
  // harness have to store them again, since this call reaches h alone.
  DependencyCommandTest() { testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot"); }
  KernelHarness h;
  platform::ScriptedUi ui;
};

// The three claims differ in content but share the title 装置, so a citation of any of them can take
// a common title. The closing break lets a test append the next heading directly.
const std::u16string kThreeDevices = u"【請求項１】\r　Ａを備える装置。\r【請求項２】\r　Ｂを備える装置。\r【請求項３】\r　Ｃを備える装置。\r";

TEST_F(DependencyCommandTest, BuilderParsesAddsTheCommonTitleAndReportsErrors) {
  h.SetCaretText(kThreeDevices, u"");
  // The bad inputs are a descending range, an empty item, claim number 0 and an empty text. They
  // must set Error and leave no partial wording behind.
  for (const char* bad : {"3-1", "1,,2", "0", ""}) {
    SCOPED_TRACE(bad);
    const DependencyExpression e = BuildDependencyExpression(h.Api(), U(bad));
    EXPECT_TRUE(e.Error);
    EXPECT_EQ(S(e.Wording), "");
  }
  const DependencyExpression titled = BuildDependencyExpression(h.Api(), u"1-3");
  EXPECT_FALSE(titled.Error);
  EXPECT_TRUE(titled.TitleAdded);
  EXPECT_EQ(titled.MaxCited, 3);
  EXPECT_EQ(S(titled.Wording), "請求項１から請求項３までの何れか一項に記載の装置");
  // Claim 4 does not exist: named all the same, without a title.
  const DependencyExpression missing = BuildDependencyExpression(h.Api(), u"1,4");
  EXPECT_FALSE(missing.TitleAdded);
  EXPECT_EQ(S(missing.Wording), "請求項１又は請求項４に記載の");
  EXPECT_EQ(S(BuildDependencyExpressionForRange(h.Api(), 1, 2)), "請求項１又は請求項２に記載の装置");
  // A range whose ends are equal gives no wording; a single claim is worded by
  // BuildDependencyExpressionForClaim.
  EXPECT_EQ(S(BuildDependencyExpressionForRange(h.Api(), 3, 3)), "");
  EXPECT_EQ(S(BuildDependencyExpressionForClaim(h.Api(), 2)), "請求項２に記載の装置");
}

// Directly after a heading the wording opens the claim and ends with であって、 so that text can
// follow. Inside a sentence it closes with a full stop.
TEST_F(DependencyCommandTest, CommandTypesWithEndingByCaretPlace) {
  struct Case {
    const char* name;
    std::u16string left;
    const char* typed;
  } cases[] = {
      {"after a heading", kThreeDevices + u"【請求項４】\r", "TypeText(請求項１から請求項３までの何れか一項に記載の装置であって、)"},
      {"inside a sentence", kThreeDevices + u"【請求項４】\r　前記", "TypeText(請求項１から請求項３までの何れか一項に記載の装置。)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness harness;
    testing_patterns::StorePreparedPatterns(harness.Api().MPatternObject(), u"C:\\dot");
    platform::ScriptedUi scripted;
    // The script fills item 317 of dialog 225 and presses button 1, which is IDOK.
    scripted.Answer(225, u"317=1-3|#1");
    harness.SetCaretText(c.left, u"");
    InputClaimDependencyExpression(harness.Api());
    // The typing keeps its own completion record inside the command's one.
    const std::string typed = c.typed;
    // The substr call strips the nine bytes of "TypeText(" and the closing bracket, leaving the
    // typed text that also names the inner undo record.
    EXPECT_THAT(harness.DocumentEvents(),
                ElementsAre("UndoRecordStart(vn入力[請求項従属表現])",
                            "UndoRecordStart(vn補完(" + typed.substr(9, typed.size() - 10) + "))", typed,
                            "UndoRecordEnd()", "UndoRecordEnd()"));
    EXPECT_THAT(S(harness.Status()), HasSubstr("コマンド文字列「dd」を認識し、請求項の従属表現を作り出して入力しました。"));
  }
}

// The caret stands in claim 2, so citing 3 is a later claim and citing 2 is the claim itself. Both
// are still typed; the warning is added to the wording rather than replacing it.
TEST_F(DependencyCommandTest, CitingItselfOrALaterClaimIsWarnedInTheDocument) {
  struct Case {
    const char* text;
    const char* warning;
  } cases[] = {
      {"3", "≪◆警告；自分自身よりも大きい番号の請求項（請求項３）が引用されています。≫"},
      {"2", "≪◆警告；自分自身の請求項（請求項２）を引用しています。≫"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KernelHarness harness;
    testing_patterns::StorePreparedPatterns(harness.Api().MPatternObject(), u"C:\\dot");
    platform::ScriptedUi scripted;
    scripted.Answer(225, u"317=" + U(c.text) + u"|#1");
    harness.SetCaretText(u"【請求項１】\r　Ａを備える装置。\r【請求項２】\r", u"");
    InputClaimDependencyExpression(harness.Api());
    const std::vector<std::string> e = harness.DocumentEvents();
    // The wording (no common title: claim 2 has no content) is typed, then
    // selected and typed again with the warning behind it.
    const std::string wording = "請求項" + S(IntToZenStr(std::stoll(c.text))) + "に記載の";
    // SelectionExpand counts UTF-16 code units, so the size is taken from the converted wording:
    // 請求項３に記載の gives 8. The second typing replaces exactly that selection and still lies inside
    // the outer undo record.
    EXPECT_THAT(e, ElementsAre("UndoRecordStart(vn入力[請求項従属表現])", testing::StartsWith("UndoRecordStart(vn補完("),
                               "TypeText(" + wording + ")", "UndoRecordEnd()",
                               "SelectionExpand(" + std::to_string(U(wording).size()) + ", 0)",
                               "TypeText(" + wording + c.warning + ")", "UndoRecordEnd()"));
  }
}

// The answers are used up in order: the rejected 3-1, the error box, then the dialog once more. In
// the history @ separates the entries and a comma belongs to an entry. 1/3 is stored in its
// normalised form 1,3, which matches an existing entry, so that one moves to the front instead of
// appearing twice.
TEST_F(DependencyCommandTest, BadTextAsksAgainAndHistoryKeepsTheEntryFirst) {
  h.SetSetting(u"Option", u"DepClaimHistory", u"2@1,3@5");
  h.SetCaretText(kThreeDevices + u"【請求項４】\r　前記", u"");
  ui.Answer(225, u"317=3-1|#1");
  ui.Answer(61000, u"OK");
  ui.Answer(225, u"317=1/3|#1");
  InputClaimDependencyExpression(h.Api());
  EXPECT_THAT(h.DocumentEvents(), testing::Contains("TypeText(請求項１又は請求項３に記載の装置。)"));
  CIniFile ini(h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"Option", u"DepClaimHistory", u"")), "1,3@2@5");
  EXPECT_THAT(ui.TranscriptLines(), testing::Contains(HasSubstr("従属先クレームの指定の書式に誤りがあります。")));
}

// Former fault: the history read before the dialog was written back with
// the new entry, over what another window had added while the dialog was open.
TEST_F(DependencyCommandTest, AnEntryAnotherWindowAddedMeanwhileStays) {
  h.SetSetting(u"Option", u"DepClaimHistory", u"2@1,3");
  h.SetCaretText(kThreeDevices + u"【請求項４】\r　前記", u"");
  // The callback runs while the dialog is open and puts 4 into the stored history. The result
  // 1,3@4@2 shows that the new entry is merged into the list as it stands after the dialog; the
  // list from before would give 1,3@2 and lose the 4.
  ui.Answer(225, {platform::InspectDialog([&](platform::DialogWindow&) {
                    CIniFile other(h.SettingsPath());
                    other.SetString(u"Option", u"DepClaimHistory", u"4@2@1,3");
                    // A failed assertion leaves the lambda alone, so the dialog steps after it
                    // still run.
                    ASSERT_TRUE(other.Save());
                  }),
                  platform::SetItemText(317, u"1,3"), platform::ClickId(IDOK)});
  InputClaimDependencyExpression(h.Api());
  EXPECT_THAT(h.DocumentEvents(), testing::Contains("TypeText(請求項１又は請求項３に記載の装置。)"));
  CIniFile ini(h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"Option", u"DepClaimHistory", u"")), "1,3@4@2");
}

// Button 2 is IDCANCEL; the other answer confirms an empty field. The default (none) tells a
// history key that was never written from one written with an empty value.
TEST_F(DependencyCommandTest, CancelOrEmptyTextChangesNothing) {
  for (const char* answer : {"#2", "317=|#1"}) {
    SCOPED_TRACE(answer);
    KernelHarness harness;
    platform::ScriptedUi scripted;
    scripted.Answer(225, U(answer));
    harness.SetCaretText(kThreeDevices, u"");
    InputClaimDependencyExpression(harness.Api());
    EXPECT_TRUE(harness.DocumentEvents().empty());
    CIniFile ini(harness.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"DepClaimHistory", u"(none)")), "(none)");
  }
}

}  // namespace
