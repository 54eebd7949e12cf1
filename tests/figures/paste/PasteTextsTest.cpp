// The texts an image paste shows, logs and writes, and the image-link page file.
#include "figures/paste/PasteTexts.h"

#include <gtest/gtest.h>

#include "figures/paste/ImageLinkPage.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Compares the strings an image paste shows, logs and writes with exact expected text, first as
// plain function results and then as bytes on disk. Lines are built one image at a time, by
// PasteLogLine or ImageLinkLines, joined, and handed to PasteLogText or ImageLinkPageText, which
// put the frame around them. The page text then goes to WriteImageLinkPage, and the fixture tests
// read the file back. The simulated write failure used there stays in force until it is lifted, so
// the test that sets it also resets it.
TEST(PasteTexts, ResolutionCodes) {
  // The codes are not in dpi order (2 gives 400, 4 gives 200) and some give negative values, so
  // the mapping is a table and not a formula. Codes 0 and 7, on either side of the range, give 0.
  const std::pair<std::int64_t, std::int32_t> cases[] = {{1, -3}, {2, 400}, {3, 300}, {4, 200},
                                                         {5, -2}, {6, -4},  {0, 0},   {7, 0}};
  for (const auto& [code, dpi] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(PasteDpiOf(code), dpi);
  }
}

TEST(PasteTexts, OpenDialogTitles) {
  // The series flag adds 任意に１つ to the title. In html mode header code 1 names 【図○】 and 6 names
  // 【化○】, while -1 leaves the heading out of the sentence.
  const struct {
    bool series, html;
    std::int64_t header;
    const char* title;
  } cases[] = {
      {true, false, -1, "貼り付けたいイメージファイルを任意に１つ指定してください - varnoke"},
      {false, false, -1, "貼り付けたいイメージファイルを指定してください - varnoke"},
      {true, true, 1, "【図○】のHTMLタグを挿入したいイメージファイルを任意に１つ指定してください - varnoke"},
      {true, true, 6, "【化○】のHTMLタグを挿入したいイメージファイルを任意に１つ指定してください - varnoke"},
      {true, true, -1, "HTMLタグを挿入したいイメージファイルを任意に１つ指定してください - varnoke"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(S(OpenDialogTitle(c.series, c.html, c.header)), c.title);
  }
}

TEST(PasteTexts, StatusAndLogLines) {
  EXPECT_EQ(S(StatusDisplayName(u"abcdefghijklmnopqrstuvwxy")), "abcdefghijklmnopqrstuvwxy");  // 25
  // At 26 characters the middle goes: the first 12 and the last 12 stay, and "m" and "n" are
  // dropped. With the five-character filler the result has 29 characters, so the limit of 25
  // decides when to shorten, not how long the result is.
  EXPECT_EQ(S(StatusDisplayName(u"abcdefghijklmnopqrstuvwxyz")), "abcdefghijkl ・・・ opqrstuvwxyz");
  EXPECT_EQ(S(PastingStatusText(u"【図１】", u"fig1.png", false)), "【図１】〈fig1.png〉を貼り付けています...");
  EXPECT_EQ(S(PastingStatusText(u"", u"fig1.png", true)), "〈fig1.png〉を６％程度縮小しながら貼り付けています...");

  // An empty header drops the whole "を、… として" part and not just the heading. Each line carries its
  // own closing CR, which is why the lines can simply be joined.
  const struct {
    const char* header;
    PasteOutcome outcome;
    const char* line;
  } cases[] = {
      {"【図１】", PasteOutcome::Pasted, "fig1.png を、【図１】 として貼り付けました。\r"},
      {"", PasteOutcome::Pasted, "fig1.png を貼り付けました。\r"},
      {"【図１】", PasteOutcome::NotPasted, "fig1.png を、【図１】 として貼り付けることができませんでした。\r"},
      {"【図１】", PasteOutcome::Linked, "fig1.png を、【図１】 としてリンクしました。\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(S(PasteLogLine(u"fig1.png", U(c.header), c.outcome)), c.line);
  }
}

TEST(PasteTexts, ImageLinkPage) {
  // An empty header gives no heading line. The folder is put in front of the name as it stands, so
  // it must bring its own closing backslash.
  const std::u16string lines = ImageLinkLines(u"【図１】", u"fig01.png", u"") + ImageLinkLines(u"", u"b.png", u"D:\\f\\");
  EXPECT_EQ(S(lines), "【図１】<BR>\n<IMG SRC=\"fig01.png\"><BR>\n<IMG SRC=\"D:\\f\\b.png\"><BR>\n");
  EXPECT_EQ(S(ImageLinkPageText(1, u"x\n")), "<HTML>\n<HEAD></HEAD>\n<BODY>\n【書類名】図面<BR>\nx\n</BODY>\n</HTML>\n");
  EXPECT_EQ(S(ImageLinkPageText(5, u"x\n")), "<HTML>\n<HEAD></HEAD>\n<BODY>\nx\n</BODY>\n</HTML>\n");
}

TEST(PasteTexts, PasteLogOfASeries) {
  PasteLogHead head;
  head.imageFolder = u"C:\\work\\figs";
  head.settings.Png = head.settings.Jpg = true;
  head.count = 2;
  const std::u16string lines = PasteLogLine(u"fig1.png", u"【図１】", PasteOutcome::Pasted) +
                               PasteLogLine(u"fig2.jpg", u"【図２】", PasteOutcome::Pasted);
  EXPECT_EQ(S(PasteLogText(head, lines)),
            "varnoke ログ情報（イメージの貼付け）\rフォルダ；C:\\work\\figs\r貼り付けたファイルの拡張子；png,jpgまたはjpeg\r"
            "計2枚のイメージファイルを、以下の順に貼り付けました。\rfig1.png を、【図１】 として貼り付けました。\r"
            "fig2.jpg を、【図２】 として貼り付けました。\r");

  // The same head is reused, so folder, count, Png and Jpg still hold from above. The extensions
  // come out as png, gif, bmp, jpg whatever the order they were set in, and the count is read from
  // the head, not from the lines, which are empty here.
  head.htmlMode = true;
  head.pagePath = u"C:\\work\\figs\\figHtml.htm";
  head.settings.Gif = head.settings.Bmp = true;
  EXPECT_EQ(S(PasteLogText(head, u"")),
            "varnoke ログ情報（イメージの貼付け_Html作成）\rフォルダ；C:\\work\\figs\r"
            "作成したHtmlファイル；C:\\work\\figs\\figHtml.htm\rリンクしたファイルの拡張子；png,gif,bmp,jpgまたはjpeg\r"
            "計2枚のイメージファイルを、以下の順にリンクしました。\r");

  head.htmlMode = false;
  head.count = 1;
  head.failed = 1;
  // Searching for both lines as one string also proves that the failure line directly follows the
  // count line.
  EXPECT_NE(S(PasteLogText(head, u"")).find("計1枚のイメージファイルを、以下の順に貼り付けました。\r"
                                            "（！）1枚のイメージファイルは貼り付けることができませんでした。\r"),
            std::string::npos);
}

class ImageLinkPageFile : public TempRootTest {};

// Former fault: the page went through the code page as it stood, so a name
// outside code page 932 became "?" and a name holding "&" was read as a
// character reference; both links pointed at no file.
TEST_F(ImageLinkPageFile, NamesOutsideTheCodePageAndAmpersandsStayLinkable) {
  const std::u16string page = ImageLinkPageText(
      1, ImageLinkLines(u"【図１】", u"fig€1.png", u"") + ImageLinkLines(u"【図２】", u"a&b2.png", u"") +
             ImageLinkLines(u"【図３】", u"\U0002000B3.png", u""));
  ASSERT_TRUE(platform::CreateFolders(u"D:\\figs"));
  ASSERT_TRUE(WriteImageLinkPage(u"D:\\figs\\figHtml.htm", page));
  const platform::FileBytes bytes = platform::ReadFileBytes(u"D:\\figs\\figHtml.htm");
  ASSERT_EQ(bytes.status, platform::ReadStatus::Ok);
  // The expected bytes are code page 932 with each LF turned into CR LF and one more CR LF at the
  // end. Characters the page lacks become decimal references: U+20AC is 8364, and the surrogate
  // pair of U+2000B becomes the single reference 131083.
  EXPECT_EQ(bytes.bytes,
            "<HTML>\r\n<HEAD></HEAD>\r\n<BODY>\r\n\x81y\x8F\x91\x97\xDE\x96\xBC\x81z\x90}\x96\xCA<BR>\r\n"
            "\x81y\x90}\x82P\x81z<BR>\r\n<IMG SRC=\"fig&#8364;1.png\"><BR>\r\n"
            "\x81y\x90}\x82Q\x81z<BR>\r\n<IMG SRC=\"a&amp;b2.png\"><BR>\r\n"
            "\x81y\x90}\x82R\x81z<BR>\r\n<IMG SRC=\"&#131083;3.png\"><BR>\r\n"
            "</BODY>\r\n</HTML>\r\n\r\n");
}

TEST_F(ImageLinkPageFile, AFailedWriteIsReportedAndLeavesTheOldPage) {
  ASSERT_TRUE(platform::CreateFolders(u"D:\\figs"));
  ASSERT_TRUE(WriteImageLinkPage(u"D:\\figs\\p.htm", u"old"));
  // Armed after the first write, because "old" has to be on disk for the comparison below to mean
  // anything.
  platform::SimulateWriteFailureAfter(0);
  EXPECT_FALSE(WriteImageLinkPage(u"D:\\figs\\p.htm", u"new"));
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_EQ(platform::ReadFileBytes(u"D:\\figs\\p.htm").bytes, "old\r\n");
  EXPECT_FALSE(WriteImageLinkPage(u"Q:\\no such folder\\p.htm", u"x"));
}

}  // namespace
