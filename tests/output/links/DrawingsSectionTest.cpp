/*
 * Checks AddDrawingsSection, which takes the figure headings found in a document's brief
 * description of the drawings and appends them as a drawings section of their own. Each test
 * queues the user's answers, builds an HtmlRun through LinksFixture, passes a text that is changed
 * in place, and then compares the outcome, the text, the message boxes and the harness's events.
 * The answers have to be queued first, because the boxes are answered while the call runs. A
 * stopped run also leaves one StatusBarOut event with an empty first argument.
 */
#include "output/links/DrawingsSection.h"

#include <gmock/gmock.h>

#include "tests/output/links/LinksFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

using DrawingsSectionTest = LinksFixture;

// Tags stand inside the section heading, around the first figure heading, after the second and
// inside the number of the third, so recognition has to look past markup in each of these places.
const std::u16string kSpec = U(
    "【書類名】明細書<BR>\r【図面の<U>簡単</U>な説明】<BR>\r<U>【図１】</U>本発明の斜視図<BR>\r"
    "【図２】<I>断面図</I><BR>\r【図<U>３</U>】部分図<BR>\r【符号の説明】<BR>\r");

TEST_F(DrawingsSectionTest, BuildsTheDrawingsFromTheBriefDescription) {
  ui.Answer(61000, u"はい");
  std::u16string text = kSpec;
  HtmlRun run = Run(1);
  const DrawingsOutcome out = AddDrawingsSection(run, text);
  EXPECT_FALSE(out.stopped);
  EXPECT_TRUE(out.createDrawings);
  // Each heading alone, with the decoration open around it closed again.
  EXPECT_EQ(S(text), S(kSpec) + "【書類名】図面<BR>\r<U>【図１】</U><BR>\r【図２】<BR>\r【図<U>３</U>】<BR>\r");
  ASSERT_EQ(Lines("msgbox:").size(), 1u);
  EXPECT_THAT(Lines("msgbox:")[0],
              HasSubstr("msgbox: アーカイブHTMLの作成 | 文書内容から【図面の簡単な説明】を検出しましたが"));
  EXPECT_TRUE(h.events.empty());
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(DrawingsSectionTest, AnswersAndStoredAnswer) {
  struct Case {
    const char* note;
    std::int32_t type;
    const char16_t* answer;  // nullptr: no question expected
    const char16_t* storedValue;
    bool stopped, create, appended;
  };
  const Case cases[] = {
      {"no", 0, u"いいえ", nullptr, false, false, false},
      {"cancel", 1, u"キャンセル", nullptr, true, false, false},
      {"type 2 follows the stored answer", 2, nullptr, u"True", false, true, true},
      {"type 2 without a stored answer", 2, nullptr, nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    ui.ClearTranscript();
    h.events.clear();
    // A null storedValue is written as "False", so the last case does not inherit the "True" of
    // the case before it. The write comes before Run, which opens the settings file anew.
    h.SetSetting(u"HtmlCreate", u"Mhtxu_CreateZumenHtml", c.storedValue ? c.storedValue : u"False");
    if (c.answer) ui.Answer(61000, c.answer);
    if (c.stopped) ui.Answer(61000, u"OK");
    std::u16string text = kSpec;
    HtmlRun run = Run(c.type);
    const DrawingsOutcome out = AddDrawingsSection(run, text);
    EXPECT_EQ(out.stopped, c.stopped);
    EXPECT_EQ(out.createDrawings, c.create);
    EXPECT_EQ(text.size() > kSpec.size(), c.appended);
    // The question counts as one box and the cancellation notice as another: two for "cancel", one
    // for "no", none for type 2.
    EXPECT_EQ(Lines("msgbox:").size(), (c.answer ? 1u : 0u) + (c.stopped ? 1u : 0u));
    if (c.stopped) {
      EXPECT_THAT(Lines("msgbox:").back(), HasSubstr("アーカイブHTML生成処理はキャンセルされました。"));
      EXPECT_THAT(h.events, ElementsAre("StatusBarOut(, 0)"));
    }
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST_F(DrawingsSectionTest, NothingToDoWithoutBriefOrWithDrawings) {
  // The first text already has its drawings section, written with a full-width space before 図面;
  // the second has no brief description. No answer is queued, since neither may raise a question.
  const std::u16string texts[] = {
      U("【書類名】明細書<BR>\r【図面の簡単な説明】<BR>\r【図１】<BR>\r【書類名】　図面<BR>\r【図１】<BR>\r"),
      U("【書類名】明細書<BR>\r【発明の詳細な説明】<BR>\r"),
  };
  for (const std::u16string& original : texts) {
    std::u16string text = original;
    HtmlRun run = Run(1);
    const DrawingsOutcome out = AddDrawingsSection(run, text);
    EXPECT_FALSE(out.stopped);
    EXPECT_FALSE(out.createDrawings);
    EXPECT_EQ(text, original);
  }
  EXPECT_TRUE(ui.TranscriptLines().empty());
}

TEST_F(DrawingsSectionTest, BriefDescriptionWithoutFigureHeadingStopsTheRun) {
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  std::u16string text = U("【書類名】明細書<BR>\r【図面の簡単な説明】<BR>\r斜視図<BR>\r");
  HtmlRun run = Run(0);
  EXPECT_TRUE(AddDrawingsSection(run, text).stopped);
  const auto lines = Lines("msgbox:");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[1], HasSubstr("【図面の簡単な説明】から【図○】を検出できませんでした。図面HTMLは組み込まれません。"));
  EXPECT_THAT(lines[2], HasSubstr("エラーが発生したので、HTMLの作成を中止しました。"));
  EXPECT_THAT(h.events, ElementsAre("StatusBarOut(, 0)"));
}

// A search the regular-expression library stops is reported; it is never
// taken for "no figure heading".
TEST_F(DrawingsSectionTest, StoppedSearchIsReported) {
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  std::u16string text = U("【書類名】明細書<BR>\r【図面の簡単な説明】<BR>\r");
  // No 】 ever follows, so 20000 starts over 40000 characters read about 20000 characters each on
  // average, some 400 million steps in all.
  for (int i = 0; i < 20000; ++i) text += u"【図";  // every start scans to the end
  HtmlRun run = Run(1);
  EXPECT_TRUE(AddDrawingsSection(run, text).stopped);
  const auto lines = Lines("msgbox:");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[1], HasSubstr("文書が複雑なため、【図○】を最後まで検索できませんでした。"));
  EXPECT_THAT(lines[2], HasSubstr("エラーが発生したので、HTMLの作成を中止しました。"));
  EXPECT_THAT(h.events, ElementsAre("StatusBarOut(, 0)"));
}

}  // namespace
