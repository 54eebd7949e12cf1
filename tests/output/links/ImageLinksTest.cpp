/*
 * Checks InsertImageLinks, which finds heading lines such as 【図１】 in the exported text, asks the
 * user once per kind found, fetches a page of images from the engine and writes an IMG line after
 * each matching heading. The tests first compare the heading pattern with a simpler reference
 * form, then run whole exports with scripted answers and queued pages. Exports of type 2 take
 * stored fragments instead of asking. On failure or cancel the call returns false after a closing
 * message box and a StatusBarOut event.
 */
#include "output/links/ImageLinks.h"

#include <gmock/gmock.h>

#include <random>

#include "foundation/regex/Regex.h"
#include "output/links/StoredFragments.h"
#include "tests/output/links/LinksFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// Image paths are written relative to this file's folder, C:\doc: C:\doc\1.png becomes 1.png and
// C:\shared\eq1.gif becomes ..\shared\eq1.gif.
const std::u16string kOutput = u"C:\\doc\\spec_html.mht";

class ImageLinksTest : public LinksFixture {
 protected:
  // Runs the image links of an archive export on `text`.
  bool Link(std::u16string& text, std::int32_t type = 1) {
    HtmlRun run = Run(type);
    return InsertImageLinks(run, text, kOutput, Engine(), record);
  }
  // Each test starts with a new record, but repeated Link calls within one test share it, so its
  // contents are checked after the first call.
  ImageLinkRecord record;
};

TEST_F(ImageLinksTest, HeadingPatternMatchesNumbersOfBothWidths) {
  struct Case {
    const char* line;
    bool matches;
  };
  // The first digit may be 1 to 9 or any full-width digit, so 【図０１】 matches and 【図01】 does not.
  // After it anything but 【 may stand before 】, as in 【図１Ａ】. Between 】 and <BR> only tags and
  // spaces are allowed, which rules out 【図１】本発明の図.
  const Case cases[] = {
      {"【図１０】<BR>", true},  {"【図０１】<BR>", true}, {"【図01】<BR>", false},
      {"【図1】<BR>", true},     {"<U>【図<I>２</I>】</U>　 <BR>", true}, {"【図】<BR>", false},
      {"【図１】本発明の図<BR>", false}, {"【図１Ａ】<BR>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CRegex re;
    EXPECT_EQ(re.Test(HeadingLinePattern(u"【図○】"), U(c.line)), c.matches);
  }
}

// The heading pattern finds what the plainly nested form
//   ((?:<[^>]+>)*?【…図…[1-9０-９](?:<[^>]+>)*?(?:[^【](?:<[^>]+>)*)*?】(?:<[^>]+>)*?)[ 　]*<BR>
// finds, match for match, without its exponential backtracking: a paragraph
// with many underlined words after a heading mention stopped that form.
TEST_F(ImageLinksTest, HeadingPatternIsTheNestedFormWithoutItsBacktracking) {
  const std::u16string t = u"(?:<[^>]+>)*?";
  const std::u16string nested = u"(" + t + u"【" + t + u"図" + t + u"[1-9０-９]" + t +
                                u"(?:[^【](?:<[^>]+>)*)*?】" + t + u")[ 　]*<BR>";
  const std::u16string pattern = HeadingLinePattern(u"【図○】");
  // Two of the tags hold a bracket inside, and < and > also occur alone, so the two forms must
  // agree on what is markup and what is heading text.
  const std::u16string pieces[] = {u"【", u"図", u"１", u"1", u"】", u"<U>", u"</U>", u"<a【>", u"<b】>",
                                   u" ", u"　", u"<BR>", u"\r", u"x", u"<", u">", u"【図１】", u"<BR>\r"};
  std::mt19937 rng(3);
  for (int round = 0; round < 20000; ++round) {
    std::u16string text;
    for (int k = static_cast<int>(rng() % 14); k > 0; --k) text += pieces[rng() % std::size(pieces)];
    CRegex a, b;
    a.ExecuteGlobal(nested, text);
    b.ExecuteGlobal(pattern, text);
    // A stopped reference search would make the comparison below meaningless. Texts of at most 13
    // pieces keep the nested form within its limits.
    ASSERT_FALSE(a.SearchAborted());
    ASSERT_EQ(a.Matches().size(), b.Matches().size()) << S(text);
    for (std::size_t i = 0; i < a.Matches().size(); ++i) {
      ASSERT_EQ(a.MatchFirstIndex(i), b.MatchFirstIndex(i)) << S(text);
      ASSERT_EQ(a.MatchValue(i), b.MatchValue(i)) << S(text);
      ASSERT_EQ(a.SubMatchValue(i, 0), b.SubMatchValue(i, 0)) << S(text);
    }
  }

  std::u16string dense = U("【図１】は、");
  // The nested form can take each of these 400 tags whole or character by character, since [^【]
  // also accepts <. With no 】 before the next 【, it would have to try at least 2^400 ways before
  // giving up.
  for (int i = 0; i < 200; ++i) dense += U("<U>制御部</U>");
  dense += U("の図である<BR>\r【図２】<BR>\r");
  CRegex nestedRe, re;
  nestedRe.ExecuteGlobal(nested, dense);
  EXPECT_TRUE(nestedRe.SearchAborted());  // what the nested form does
  re.ExecuteGlobal(pattern, dense);
  EXPECT_FALSE(re.SearchAborted());
  ASSERT_EQ(re.Matches().size(), 1u);
  EXPECT_EQ(S(re.MatchValue(0)), "【図２】<BR>");
}

// Figures only in the drawings document, formulas everywhere; relative paths
// from the output folder; the heading line loses its spaces before <BR>.
TEST_F(ImageLinksTest, InsertsTheImageAfterEachHeadingLine) {
  std::u16string text = U(
      "【書類名】明細書<BR>\r【数１】<BR>\rｘ＝１<BR>\r【図１】の説明<BR>\r"
      "【書類名】図面<BR>\r【図１】　<BR>\r<U>【図２】</U><BR>\r"
      "【書類名】要約書<BR>\r【図２】<BR>\r");
  // The engine hands out the page queued under the requested heading code, here 1 for the figures
  // and 5 for the formulas, and removes it once used.
  pages = {{1, Page({{U("【図１】"), u"C:\\doc\\image\\fig1.png"}, {U("【図２】"), u"C:\\doc\\image\\fig2.png"}}, true)},
           {5, Page({{U("【数１】"), u"C:\\shared\\eq1.gif"}}, false)}};
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"はい");
  ASSERT_TRUE(Link(text));
  EXPECT_EQ(S(text),
            "【書類名】明細書<BR>\r【数１】<BR>\r<IMG SRC=\"..\\shared\\eq1.gif\"><BR>\rｘ＝１<BR>\r【図１】の説明<BR>\r"
            "【書類名】図面<BR>\r【図１】<BR>\r<IMG SRC=\"image\\fig1.png\"><BR>\r"
            "<U>【図２】</U><BR>\r<IMG SRC=\"image\\fig2.png\"><BR>\r"
            "【書類名】要約書<BR>\r【図２】<BR>\r");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(S(requests[0].startFolder), "C:\\doc");
  EXPECT_EQ(requests[0].headingCode, 1);
  EXPECT_EQ(requests[1].headingCode, 5);
  EXPECT_EQ(S(requests[1].helpFile), "C:\\dot\\vnktHelp.chm");
  EXPECT_EQ(requests[1].helpTopic, 10372);
  EXPECT_EQ(S(record.kinds.Join(u",")), "【図○】,【数○】");
  // Fragments share their index with kinds. They keep the absolute path, unlike the document text,
  // so that a later re-creation can work out paths for another output folder. The page's HTML
  // frame is gone and its line feeds have become carriage returns.
  EXPECT_EQ(S(record.fragments.GetAt(1)), "\r【数１】<BR>\r<IMG SRC=\"C:\\shared\\eq1.gif\"><BR>\r");
  EXPECT_THAT(Lines("msgbox:")[0],
              HasSubstr("Htmlの作成 | 文書内容から【図○】（例；【図１】）を検出しました。イメージHTMLタグを挿入しますか？"));
  EXPECT_TRUE(h.events.empty());
  EXPECT_TRUE(ui.Errors().empty());
}

// 【図1】 and 【図１】 name one figure: the engine's full-width heading links a
// half-width one in the document.
TEST_F(ImageLinksTest, DigitsOfEitherWidthFindTheirImage) {
  // The second heading mixes both widths within one number. The document keeps its digits as
  // written; only the lookup treats them as equal. Figures are linked here although the text has
  // no 【書類名】 line.
  std::u16string text = U("【図1】<BR>\r【図１2】<BR>\r");
  pages = {{1, Page({{U("【図１】"), u"C:\\doc\\1.png"}, {U("【図１２】"), u"C:\\doc\\12.png"}}, true)}};
  ui.Answer(61000, u"はい");
  ASSERT_TRUE(Link(text));
  EXPECT_EQ(S(text), "【図1】<BR>\r<IMG SRC=\"1.png\"><BR>\r【図１2】<BR>\r<IMG SRC=\"12.png\"><BR>\r");
}

// A heading written twice with the same text gets the image both times, also
// with further tags in front; written otherwise it is not linked again.
TEST_F(ImageLinksTest, RepeatedHeadingLines) {
  // The third line differs only by its space before <BR>. As a later, different writing of the
  // heading it gets no image and also keeps that space, whereas a first occurrence would lose it.
  std::u16string text = U("【図１】<BR>\r<B>【図１】<BR>\r【図１】 <BR>\r【図１】<BR>\r");
  pages = {{1, Page({{U("【図１】"), u"C:\\doc\\1.png"}}, true)}};
  ui.Answer(61000, u"はい");
  ASSERT_TRUE(Link(text));
  const std::string tag = "<BR>\r<IMG SRC=\"1.png\"><BR>\r";
  EXPECT_EQ(S(text), "【図１】" + tag + "<B>【図１】" + tag + "【図１】 <BR>\r【図１】" + tag);
}

TEST_F(ImageLinksTest, MissingAndSurplusImagesStopTheRun) {
  struct Case {
    const char* note;
    const char* document;
    std::vector<std::pair<std::u16string, std::u16string>> images;
    const char* message;
  };
  // In the first case image 2 also lacks a heading, yet the message names the heading without an
  // image, so that check is reported first. It quotes the heading with its tags.
  const Case cases[] = {
      {"a heading without image", "【図１】<BR>\r<U>【図３】</U><BR>\r",
       {{U("【図１】"), u"C:\\doc\\1.png"}, {U("【図２】"), u"C:\\doc\\2.png"}},
       "<U>【図３】</U>に対応するイメージが見つかりませんでした。イメージHTMLタグを挿入することができません。"},
      {"an image without heading", "【図１】<BR>\r", {{U("【図１】"), u"C:\\doc\\1.png"}, {U("【図２】"), u"C:\\doc\\2.png"}},
       "イメージファイルから生成したヘッダ「【図２】」に対応する欄が、文書から見つかりませんでした。 / "
       "余分なイメージファイルが指定フォルダに保存されていたか、文書の「【図２】」の記載が漏れている可能性があります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    ui.ClearTranscript();
    h.events.clear();
    pages = {{1, Page(c.images, true)}};
    ui.Answer(61000, u"はい");
    ui.Answer(61000, u"OK");
    ui.Answer(61000, u"OK");
    std::u16string text = U(c.document);
    EXPECT_FALSE(Link(text));
    const auto lines = Lines("msgbox:");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[1], HasSubstr(c.message));
    EXPECT_THAT(lines[2], HasSubstr("エラーが発生したので、HTMLの作成を中止しました。"));
    EXPECT_THAT(h.events, ElementsAre("StatusBarOut(, 0)"));
  }
}

TEST_F(ImageLinksTest, NoCancelAndEngineCancel) {
  {
    SCOPED_TRACE("no: recorded empty, nothing inserted, the run goes on");
    std::u16string text = U("【図１】<BR>\r【表１】<BR>\r");
    const std::u16string original = text;
    ui.Answer(61000, u"いいえ");
    ui.Answer(61000, u"いいえ");
    ASSERT_TRUE(Link(text));
    EXPECT_EQ(text, original);
    EXPECT_EQ(S(record.kinds.Join(u",")), "【図○】,【表○】");
    // The single comma is two empty fragments joined: a refused kind still takes its place, which
    // keeps fragments and kinds aligned.
    EXPECT_EQ(S(record.fragments.Join(u",")), ",");
    EXPECT_TRUE(requests.empty());
  }
  for (const char16_t* answer : {u"キャンセル", u"はい"}) {  // "はい" with no page: the engine was cancelled
    SCOPED_TRACE(S(answer));
    ui.ClearTranscript();
    h.events.clear();
    ui.Answer(61000, answer);
    ui.Answer(61000, u"OK");
    std::u16string text = U("【化１】<BR>\r");
    EXPECT_FALSE(Link(text, 0));
    EXPECT_THAT(Lines("msgbox:").back(), HasSubstr("HTML生成処理はキャンセルされました。"));
    EXPECT_THAT(h.events, ElementsAre("StatusBarOut(, 0)"));
  }
}

// A re-creation takes the stored fragments: the document folder comes back
// and the relative paths are computed against the new output folder.
TEST_F(ImageLinksTest, StoredFragmentsOfARecreation) {
  const std::u16string fragment = U("\r【書類名】図面<BR>\r【図１】<BR>\r<IMG SRC=\"C:\\old\\img\\a=1.png\"><BR>\r");
  // The stored form is a single line without equals signs: carriage returns become <@LC@>, =
  // becomes <@EQ@>, and the document folder C:\old becomes *. With C:\doc stored as the folder
  // below, * leads to C:\doc\img\a=1.png, which is img\a=1.png from the output folder.
  const std::u16string encoded = EncodeStoredFragment(fragment, u"C:\\old");
  EXPECT_EQ(S(encoded), "<@LC@>【書類名】図面<BR><@LC@>【図１】<BR><@LC@><IMG SRC<@EQ@>\"*\\img\\a<@EQ@>1.png\"><BR><@LC@>");
  {
    CIniFile ini(h.SettingsPath());
    ini.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocFolder", u"C:\\doc");
    ini.SetLongString4(u"HtmlCreate", u"Mhtxu_RawHtml_Zu", encoded);
  }
  std::u16string text = U("【図１】<BR>\r");
  ASSERT_TRUE(Link(text, 2));
  EXPECT_EQ(S(text), "【図１】<BR>\r<IMG SRC=\"img\\a=1.png\"><BR>\r");
  EXPECT_TRUE(ui.TranscriptLines().empty());

  // A kind stored empty while the document has its headings: the missing-image stop.
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  std::u16string formulas = U("【数１】<BR>\r");
  EXPECT_FALSE(Link(formulas, 2));
  EXPECT_THAT(Lines("msgbox:")[0], HasSubstr("【数１】に対応するイメージが見つかりませんでした。"));
}

TEST_F(ImageLinksTest, StoppedSearchIsReported) {
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  std::u16string text = U("【図１】<BR>\r");
  // The search for 【書類名】 comes before any question, so only two boxes appear although a figure
  // heading is present. The 3000 starts read about 7500 characters each on average.
  for (int i = 0; i < 3000; ++i) text += U("【書類名】");  // every start scans to the end
  EXPECT_FALSE(Link(text));
  const auto lines = Lines("msgbox:");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("文書が複雑なため、【書類名】を最後まで検索できませんでした。"));
  EXPECT_THAT(lines[1], HasSubstr("エラーが発生したので、HTMLの作成を中止しました。"));
  EXPECT_TRUE(requests.empty());
}

}  // namespace
