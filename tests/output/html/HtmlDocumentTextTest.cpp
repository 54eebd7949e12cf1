// The export's pure texts: offered names, the cleaned body, the page and its file bytes.
#include "output/html/HtmlDocumentText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/os/CodePage.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// The extension is recognised in any case, so .DOCX goes as well, but .docm and .txt stay in the
// offered name. An empty document name gives plain "html", without the underscore that otherwise
// joins the two parts.
TEST(HtmlDocumentText, OfferedNameDropsOnlyAWordDocumentExtension) {
  const struct {
    const char* docName;
    const char16_t* extension;
    const char* offered;
  } cases[] = {
      {"特許願.docx", u"htm", "特許願_html.htm"}, {"特許願.docx", u"mht", "特許願_html.mht"},
      {"Mydoc.DOCX", u"htm", "Mydoc_html.htm"},  {"Mydoc.doc", u"htm", "Mydoc_html.htm"},
      {"Mydoc.docm", u"htm", "Mydoc.docm_html.htm"}, {"spec.txt", u"mht", "spec.txt_html.mht"},
      {"", u"htm", "html.htm"},                  {"", u"mht", "html.mht"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docName);
    EXPECT_EQ(S(ProposedHtmlFileName(U(c.docName), c.extension)), c.offered);
  }
}

// Former fault: a 249-character document name gave the archive the same
// 100 characters as the numeral table's files, without extension.
TEST(HtmlDocumentText, ALongDocumentNameKeepsTheExtension) {
  // 244 characters and ".docx" make 249. The offered name is held to 100 characters by shortening
  // the document part: 91 characters plus the 9 of "_html.mht".
  const std::u16string doc = std::u16string(244, u'願') + u".docx";
  EXPECT_EQ(ProposedHtmlFileName(doc, u"mht"), std::u16string(91, u'願') + u"_html.mht");
  EXPECT_EQ(ProposedHtmlFileName(doc, u"htm"), std::u16string(91, u'願') + u"_html.htm");
}

TEST(HtmlDocumentText, KindsOfTheThreeTypes) {
  // An assertion rather than an expectation, because the next lines dereference the optional.
  ASSERT_TRUE(HtmlKindOf(0).has_value());
  EXPECT_EQ(S(std::u16string(HtmlKindOf(0)->label)), "HTML");
  EXPECT_EQ(HtmlKindOf(0)->helpTopic, 10371);
  // Types 1 and 2 share one kind, so label, extension and help topic must agree for both.
  for (const std::int32_t archive : {1, 2}) {
    ASSERT_TRUE(HtmlKindOf(archive).has_value());
    EXPECT_EQ(S(std::u16string(HtmlKindOf(archive)->label)), "アーカイブHTML");
    EXPECT_EQ(S(std::u16string(HtmlKindOf(archive)->extension)), "mht");
    EXPECT_EQ(HtmlKindOf(archive)->helpTopic, 10372);
  }
  // The nearest values on either side of the valid range 0 to 2 give no kind.
  EXPECT_FALSE(HtmlKindOf(3).has_value());
  EXPECT_FALSE(HtmlKindOf(-1).has_value());
}

TEST(HtmlDocumentText, BodyLosesEmptyLinesBeforeDocumentPartsAndPageBreaksBecomeLines) {
  const struct {
    const char* source;
    const char* body;
  } cases[] = {
      {"a<BR>\r<BR>\r<BR>\r<BR>\r【書類名】特許請求の範囲<BR>\r", "a<BR>\r【書類名】特許請求の範囲<BR>\r"},
      {"a<BR>\r\f【書類名】図面<BR>\r", "a<BR>\r【書類名】図面<BR>\r"},
      {"a<BR>\r<BR>\rb<BR>\r", "a<BR>\r<BR>\rb<BR>\r"},  // empty lines elsewhere stay
      {"a\fb<BR>\r", "a<BR>\rb<BR>\r"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // In the first row the three lines holding only "<BR>\r" before 【書類名】 go, while the line break
    // after "a" stays. A form feed turns into "<BR>\r"; in the second row that makes an empty line
    // before a document part, so it disappears too.
    EXPECT_EQ(S(CleanHtmlBody(U(c.source))), c.body);
  }
}

TEST(HtmlDocumentText, OnlyUpperCaseItalicTagsCountAndAreRemoved) {
  std::u16string body = u"<I>a</I><i>b</i><U>c</U><IMG SRC=\"I\">";
  EXPECT_TRUE(HasItalicTags(body));
  EXPECT_FALSE(HasItalicTags(u"<i>b</i>"));
  RemoveItalicTags(body);
  EXPECT_EQ(S(body), "a<i>b</i><U>c</U><IMG SRC=\"I\">");
}

TEST(HtmlDocumentText, PageFileIsShiftJisWithCrLfAndReferencesForWhatTheCodePageLacks) {
  // The body is already HTML, so "&amp;" must pass through without being escaped again. Its
  // "<BR>\r" line ends become "<BR>\n" in the page, and CR LF appears only in the file.
  const std::u16string page = HtmlPageText(u"基板&amp;€<BR>\r𠮷<BR>\r");
  EXPECT_EQ(S(page),
            "<HTML>\n<HEAD>\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\n"
            "<META name=\"generater\" content=\"varnoke html generate module\">\n<TITLE>\n</TITLE>\n</HEAD>\n"
            "<BODY>\n基板&amp;€<BR>\n𠮷<BR>\n</BODY>\n</HTML>\n");

  TempRoot root("html-page");
  // The writer does not create the folder itself: the last check of this test expects false for a
  // missing one.
  ASSERT_TRUE(platform::CreateFolders(u"C:\\out"));
  ASSERT_TRUE(WriteHtmlPage(u"C:\\out\\a_html.htm", page));
  // Binary mode keeps the line ends as they are in the file, which the byte comparison depends on.
  std::ifstream in(platform::HostPath(u"C:\\out\\a_html.htm"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::u16string expected = page;
  std::u16string crlf;
  for (char16_t c : expected) crlf += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
  // The conversion leaves one "?" for each character the code page lacks, and the page contains no
  // other question mark, so these marks show where the references belong.
  std::string want = platform::Utf16ToAnsi(crlf);
  // "€" and "𠮷" are not in code page 932: a reader still shows them.
  want.replace(want.find('?'), 1, "&#8364;");
  // The first "?" has already been replaced, so this search finds the second. The character takes
  // two UTF-16 units but gets a single reference with its full code point, 0x20BB7 or 134071.
  want.replace(want.find('?'), 1, "&#134071;");
  EXPECT_EQ(bytes.str(), want);
  EXPECT_EQ(bytes.str().find('?'), std::string::npos);

  EXPECT_FALSE(WriteHtmlPage(u"C:\\missing\\a_html.htm", page));
}
