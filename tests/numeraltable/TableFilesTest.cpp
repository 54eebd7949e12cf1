// The saved files' texts: the XML lines, the page's lines, the values as text, and the files written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/strings/MarkupText.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/TableText.h"
#include "platform/os/FileSystem.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using numeral_testing::NoPauses;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing_text::S;
using testing_text::U;

namespace {

// ピン３ is switched off inside ピン３，４ but still listed; １２ａ is written
// half-width in <fugou>; （Ｂ）板 is represented by 板.
const char kText[] = "固定部材１２ａと、ピン３，４がある。（Ｂ）板５の上。";

// Sets the patterns and the bracket option before Build runs, since both shape the table it makes.
// With bracket removal on, （Ｂ）板 is represented by 板 in the tests below.
void Build(FugouTableBuilder& b, const std::string& text) {
  b.Patterns = testing_patterns::DefaultPatterns();
  b.SetKakkoDel(true);
  b.Build(U(text));
}

// Turns the list into UTF-8 strings so that the matchers can compare it and print it line by line.
std::vector<std::string> Lines(const BstrList& list) {
  std::vector<std::string> out;
  for (std::int64_t i = 0; i < list.Count(); ++i) out.push_back(S(list.GetAt(i)));
  return out;
}

}  // namespace

// Lines are ordered by the value of the numeral, not by place in the text or as strings: 12a comes
// last although 固定部材１２ａ opens the text. ピン３，４ is listed under both 3 and 4, and the switched-off
// ピン３ still appears under 3. No paragraph number occurs in the text, so firstappearance stays
// empty.
TEST(TableFiles, XmlListsEveryLineWithItsExpressionsDisabledOnesIncluded) {
  NoPauses noPauses;
  FugouTableBuilder b;
  Build(b, kText);
  EXPECT_THAT(Lines(b.XmlText(u"特許願.docx")),
              ElementsAre("<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<fugouinfo>",
                          "  <filename>特許願.docx</filename>", "  <fugoutable>",
                          "    <info>", "      <fugou>3</fugou>", "      <element>ピン</element>",
                          "      <expressionfugou>３</expressionfugou>", "      <firstappearance></firstappearance>",
                          "      <expression>ピン３</expression>", "      <expression>ピン３，４</expression>",
                          "    </info>",
                          "    <info>", "      <fugou>4</fugou>", "      <element>ピン</element>",
                          "      <expressionfugou>４</expressionfugou>", "      <firstappearance></firstappearance>",
                          "      <expression>ピン３，４</expression>", "    </info>",
                          "    <info>", "      <fugou>5</fugou>", "      <element>板</element>",
                          "      <expressionfugou>５</expressionfugou>", "      <firstappearance></firstappearance>",
                          "      <expression>板５</expression>", "    </info>",
                          "    <info>", "      <fugou>12a</fugou>", "      <element>固定部材</element>",
                          "      <expressionfugou>１２ａ</expressionfugou>", "      <firstappearance></firstappearance>",
                          "      <expression>固定部材１２ａ</expression>", "    </info>",
                          "  </fugoutable>", "</fugouinfo>"));
  // The text form for the HTML export: LF between the lines, none after the last.
  const std::string joined = S(b.XmlTextJoined(u"x"));
  EXPECT_THAT(joined, AllOf(HasSubstr("<fugouinfo>\n  <filename>x</filename>\n"), Not(HasSubstr("\r"))));
  // The 13 characters are one LF and the 12 of the closing tag, which shows that nothing follows
  // the last line.
  EXPECT_EQ(joined.substr(joined.size() - 13), "\n</fugouinfo>");
}

TEST(TableFiles, PageRowsCountAndLibraries) {
  NoPauses noPauses;
  FugouTableBuilder b;
  Build(b, kText);
  const std::vector<std::string> page = Lines(b.HtmlText(u""));
  // 24 lines up to and including the opening of the table body, 5 lines for each of the 4 rows,
  // and 4 closing lines, 48 in all. The assertion stops the test here because the fixed indices
  // below rely on this layout.
  ASSERT_EQ(page.size(), 24u + 5u * 4u + 4u);
  EXPECT_THAT(std::vector<std::string>(page.begin(), page.begin() + 3),
              ElementsAre("<html>", "<head>", "<meta charset=\"utf-8\">"));
  // A browser refuses a library file whose digest differs from the integrity value, and for a file
  // from another host that check needs the crossorigin attribute as well. Changing a version in
  // one of these addresses therefore means changing its digest too.
  for (int i : {3, 4, 5}) {
    SCOPED_TRACE(i + 1);
    EXPECT_THAT(page[i], AllOf(HasSubstr("https://code.jquery.com/"), HasSubstr(" integrity=\"sha256-"),
                               HasSubstr(" crossorigin=\"anonymous\"")));
  }
  EXPECT_THAT(page[3], HasSubstr("/jquery-3.3.1.min.js\""));
  EXPECT_THAT(page[4], HasSubstr("/ui/1.12.1/jquery-ui.min.js\""));
  EXPECT_THAT(page[5], HasSubstr("/ui/1.12.1/themes/hot-sneaks/jquery-ui.css\""));
  EXPECT_EQ(page[6], "<script type = \"text/javascript\">");
  // The index counts from 0, so the script shows 1 for the first. It overwrites the last cell,
  // which in the rows below is the one holding the placeholder "data".
  EXPECT_EQ(page[12], "$(this).find(\"td\").last().html(index + 1)");
  // Counts the lines of the table, here 3, 4, 5 and 12a.
  EXPECT_EQ(page[21], "<div>4個の符号が検出されています。</div>");
  // Rows start at index 24 and take 5 lines each, so these ten lines are the rows of 3 and 4.
  EXPECT_THAT(std::vector<std::string>(page.begin() + 24, page.begin() + 34),
              ElementsAre("<tr class=\"ui-state-default\">", "<td>ピン</td>", "<td>3</td>", "<td>data</td>", "</tr>",
                          "<tr class=\"ui-state-default\">", "<td>ピン</td>", "<td>4</td>", "<td>data</td>", "</tr>"));
  // The fourth row starts at 24 + 3 * 5 = 39 with its tr tag, which puts its three cells at 40 to
  // 42.
  EXPECT_THAT(std::vector<std::string>(page.begin() + 40, page.begin() + 43),
              ElementsAre("<td>固定部材</td>", "<td>12a</td>", "<td>data</td>"));
  EXPECT_THAT(std::vector<std::string>(page.end() - 4, page.end()),
              ElementsAre("</tbody>", "</table>", "</body>", "</html>"));

  FugouTableBuilder empty;
  Build(empty, "番号のない文。");
  const std::vector<std::string> none = Lines(empty.HtmlText(u""));
  EXPECT_EQ(none[21], "<div>0個の符号が検出されています。</div>");
  // Without rows the table is still opened and closed, so the page stays complete: the 24 opening
  // lines are followed directly by the 4 closing ones.
  EXPECT_THAT(std::vector<std::string>(none.begin() + 22, none.end()),
              ElementsAre("<table>", "<tbody>", "</tbody>", "</table>", "</body>", "</html>"));
}

TEST(TableFiles, DocumentValuesGoInAsText) {
  // Only the half-width &, < and > are replaced. A value that already reads &amp; is escaped once
  // more, because values are plain text and must be shown as they were written. Quotes stay as
  // they are; the document values in these tests stand between tags, not inside attributes.
  const struct {
    const char* value;
    const char* text;
  } cases[] = {
      {"R&D部材", "R&amp;D部材"}, {"<A>板", "&lt;A&gt;板"}, {"&amp;", "&amp;amp;"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"}, {"Ｔ＆Ｋ\"'", "Ｔ＆Ｋ\"'"}, {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(S(MarkupText(U(c.value))), c.text);
  }
  NoPauses noPauses;
  FugouTableBuilder b;
  // The element names themselves carry markup characters, so the escaping is checked on the whole
  // path from the text through the table to both outputs.
  Build(b, "R&D部材１０と<A>板２０とがある。");
  const std::string xml = S(b.XmlTextJoined(u"a&b<c>.docx"));
  EXPECT_THAT(xml, AllOf(HasSubstr("<filename>a&amp;b&lt;c&gt;.docx</filename>"),
                         HasSubstr("<element>R&amp;D部材</element>"), HasSubstr("<expression>&lt;A&gt;板２０</expression>"),
                         Not(HasSubstr("<A>"))));
  const std::string page = S(b.HtmlText(u"").Join(u"\n"));
  EXPECT_THAT(page, AllOf(HasSubstr("<td>R&amp;D部材</td>"), HasSubstr("<td>&lt;A&gt;板</td>"), Not(HasSubstr("<A>"))));
}

TEST(TableFiles, FilesAreUtf8WithMarkAndCrLfAndAFailedWriteIsReported) {
  NoPauses noPauses;
  TempRoot root("tablefiles");
  FugouTableBuilder b;
  Build(b, kText);
  // The folder has to exist before the writes; as the end of the test shows, a write into a folder
  // that is not there fails and returns false.
  ASSERT_TRUE(platform::CreateFolders(u"D:\\doc"));
  ASSERT_TRUE(b.WriteXml(u"D:\\doc\\a.xml", u"a"));
  ASSERT_TRUE(b.WriteHtml(u"D:\\doc\\a.html", u"a"));
  for (const char16_t* name : {u"D:\\doc\\a.xml", u"D:\\doc\\a.html"}) {
    SCOPED_TRACE(S(name));
    // Opened in binary mode, so that the line ends and the mark are seen as the bytes on disk,
    // without any translation.
    std::ifstream in(platform::HostPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_THAT(file, Not(HasSubstr("\n\n")));
    // The first LF must come right after the first CR. A file without any CR fails too: npos + 1
    // wraps to 0, and the file starts with the mark, not with an LF.
    EXPECT_EQ(file.find('\n'), file.find('\r') + 1);
    EXPECT_NE(file.back(), '\n');
  }
  EXPECT_FALSE(b.WriteXml(u"D:\\missing\\a.xml", u"a"));
  EXPECT_FALSE(b.WriteHtml(u"D:\\missing\\a.html", u"a"));
}

TEST(TableText, ParagraphNumbersBecomeOneCharacterAtTheirPositions) {
  const struct {
    const char* text;
    const char* masked;
    // Offsets into the masked text, not the original: in 【０００１】ab【０００２】 the second number starts
    // at 8, but at 3 once the first has shrunk to one character. They count UTF-16 units, so 𠮷
    // takes two and the number after it is at 2.
    std::vector<std::int64_t> positions;
  } cases[] = {
      {"本文", "本文", {}},
      {"【０００１】ab【０００２】", "〜ab〜", {0, 3}},
      {"x【０００１】【０００２】", "x〜〜", {1, 2}},
      {"𠮷【０００３】【12】【０００４５】", "𠮷〜【12】【０００４５】", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::u16string text = U(c.text);
    // The text is changed in place while the positions are returned, so the masked text has to be
    // read after this call.
    const Int64List positions = MaskParagraphNumbers(text);
    EXPECT_EQ(S(text), c.masked);
    std::vector<std::int64_t> got;
    for (std::int64_t i = 0; i < positions.Count(); ++i) got.push_back(positions.At(i));
    EXPECT_EQ(got, c.positions);
  }
  // This variant leaves paragraph numbers standing, so their positions can still be collected by
  // MaskParagraphNumbers.
  EXPECT_EQ(S(MaskClaimAndExampleNumbers(U("請求項１５と実施例２と【０００１】"))), "〜と〜と【０００１】");
}
