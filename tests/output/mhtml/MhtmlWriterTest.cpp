// Whole archives: the golden file, the parts the flags choose, failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/os/CodePage.h"
#include "tests/output/mhtml/MhtmlFixture.h"
#include "tests/support/Fifo.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// The name holds characters outside ASCII, so each test that writes here also takes such a path
// through the writer.
const std::u16string kArchive = u"C:\\out\\特許願_html.mht";

// The path starts at the VN_SOURCE_DIR macro, so comparing and updating reach the same golden file
// in the source tree.
std::string GoldenPath() { return std::string(VN_SOURCE_DIR) + "/tests/output/mhtml/golden/archive.mht"; }

// The Content-Type lines of the archive's parts, in order.
std::vector<std::string> PartTypes(const std::string& file) {
  std::vector<std::string> types;
  std::istringstream in(file);
  std::string line;
  bool first = true;
  // The lines are split at CR because the archive holds no LF; splitting at LF would give one
  // single line and no types at all.
  while (std::getline(in, line, '\r')) {
    // Searching backwards from position 0 can only match at the start of the line, so the same
    // words further inside a line do not count.
    if (line.rfind("Content-Type: ", 0) != 0) continue;
    if (first) {  // the archive's own header
      first = false;
      continue;
    }
    // The prefix "Content-Type: " is 14 characters long. A semicolon that ends the line stays in
    // the result, which is why the expected lists say "text/html;" but "image/png".
    types.push_back(line.substr(14));
  }
  return types;
}

class MhtmlWriterTest : public MhtmlFixture {
 protected:
  // The golden export: three images named four times (one twice through two
  // values), an empty image, a figure-information file in code page 932
  // without mark, a character outside the code page, an unterminated tag.
  void PrepareGoldenInputs(MhtmlWriter& w) {
    // 100 bytes are 33 groups of three and one byte over, so the Base64 text needs padding; the
    // 3000 bytes of the next image divide evenly and become exactly 4000 characters without any.
    Put(u"C:\\out\\fig\\1.png", PatternBytes(100, 1));
    // The extension is in upper case and must still give image/jpeg.
    Put(u"C:\\out\\fig\\2.JPG", PatternBytes(3000, 2));
    // This image lies outside C:\out and is reached through "..\img\3.gif" in the HTML.
    Put(u"C:\\img\\3.gif", "");
    // The name follows the image's: 1.png in the same folder gives figinfo_1_png.xml, with the dot
    // turned into an underscore.
    Put(u"C:\\out\\fig\\figinfo_1_png.xml",
        platform::Utf16ToAnsi(U("<?xml version=\"1.0\"?>\r\n<figinfo><title>図１</title></figinfo>")));
    w.SetVersionText(u"2.3.1");
    // "fig\1.png" and ".\fig\1.png" name the same file, so the four complete tags give three image
    // parts. The tag that is never closed adds no part and no error message.
    w.SetHtmlText(U("<HTML>\n<HEAD>\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\n"
                    "</HEAD>\n<BODY>\n【書類名】図面<BR>\n【図１】<BR>\n<IMG SRC=\"fig\\1.png\"><BR>\n"
                    "【図２】<BR>\n<IMG SRC=\"fig\\2.JPG\"><BR>\n【図３】<BR>\n<IMG SRC=\".\\fig\\1.png\"><BR>\n"
                    "<IMG SRC=\"..\\img\\3.gif\"><BR>\n価格は€です<BR>\n<IMG SRC=\"broken\n</BODY>\n</HTML>\n"));
    w.SetNumeralXml(U("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fugouinfo><item><name>制御部</name>"
                      "<fugou>１０</fugou></item></fugouinfo>\n"));
    w.SetSummaryXml(U("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fugouinfo><item><name>弁</name>"
                      "<fugou>２</fugou></item></fugouinfo>\n"));
    // The lists are separated by vertical bars. "R&D" brings in an ampersand, which has a meaning
    // of its own in XML, so the golden bytes also fix how it is written.
    w.SetEdePrm(U("逃がし|凹み|ならい|R&D"), U("結果|結局"), U("メートル|メガ|ピクセル"), U("ＬＳＩ|ＩＣ"));
    w.SetHelp(u"C:\\dot\\vnktHelp.chm", 10372);
  }
};

TEST_F(MhtmlWriterTest, GoldenArchiveByteForByte) {
  MhtmlWriter w;
  PrepareGoldenInputs(w);
  // Read before the export, so that the comparison further down can tell whether writing the
  // archive touched the file.
  const std::string figInfoBefore = Get(u"C:\\out\\fig\\figinfo_1_png.xml");
  ASSERT_EQ(w.Write(kArchive, kArchive, true, true), MhtmlWriteResult::Written);
  const std::string archive = Get(kArchive);

  // With the variable set, the new archive becomes the golden file and is then compared with
  // itself, so such a run proves nothing about the bytes. The temporary stream is closed at the
  // end of its statement, before the file is read again.
  if (std::getenv("VN_UPDATE_GOLDEN")) {
    std::ofstream(GoldenPath(), std::ios::binary) << archive;
  }
  // Both directions use binary mode, so no line end is translated. If the golden file is absent,
  // the text stays empty and the comparison fails.
  std::ifstream in(GoldenPath(), std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(archive, golden.str()) << "compare with " << GoldenPath();

  // Inputs are only read: the figure-information file keeps its bytes.
  EXPECT_EQ(Get(u"C:\\out\\fig\\figinfo_1_png.xml"), figInfoBefore);
  // The image named twice appears once, and the parts keep the order in which the HTML first names
  // them. The four XML parts have the same type, so this check fixes their number but not which is
  // which; the golden bytes do that.
  EXPECT_THAT(PartTypes(archive), ElementsAre("text/html;", "image/png", "image/jpeg", "image/gif",
                                              "text/xml;", "text/xml;", "text/xml;", "text/xml;"));
  EXPECT_EQ(archive.find('\n'), std::string::npos);  // every line ends with a lone CR
  EXPECT_TRUE(ui.Errors().empty());
}

// Which parts follow the HTML and the images, by the two flags and the texts.
TEST_F(MhtmlWriterTest, TheFlagsAndTextsChooseTheSideParts) {
  // The image and its figure-information file exist in every case, so a missing XML part comes
  // from the flags or the texts and not from a missing file.
  Put(u"C:\\out\\a.png", PatternBytes(10, 0));
  Put(u"C:\\out\\figinfo_a_png.xml", "<x/>");
  struct Case {
    const char* note;
    bool numeral, edeprm;
    std::u16string numeralXml, summaryXml;
    std::vector<std::string> types;
  };
  // With everything given, four XML parts follow the image. An empty numeral text takes away three
  // of them even though its flag is set and a summary exists, which leaves one. With both flags
  // off none is left, although the figure-information file is there.
  const Case cases[] = {
      {"all", true, true, u"<n/>", u"<s/>",
       {"text/html;", "image/png", "text/xml;", "text/xml;", "text/xml;", "text/xml;"}},
      {"no summary", true, false, u"<n/>", u"", {"text/html;", "image/png", "text/xml;", "text/xml;"}},
      {"empty numeral XML drops all three", true, true, u"", u"<s/>", {"text/html;", "image/png", "text/xml;"}},
      {"parameters only, right after the images", false, true, u"<n/>", u"<s/>",
       {"text/html;", "image/png", "text/xml;"}},
      {"neither", false, false, u"<n/>", u"<s/>", {"text/html;", "image/png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    MhtmlWriter w;
    w.SetHtmlText(u"<IMG SRC=\"a.png\">");
    w.SetNumeralXml(c.numeralXml);
    w.SetSummaryXml(c.summaryXml);
    // Each case writes to the same path, so from the second case on an earlier archive is
    // replaced.
    ASSERT_EQ(w.Write(u"C:\\out\\x.mht", u"C:\\out\\x.mht", c.numeral, c.edeprm), MhtmlWriteResult::Written);
    const std::string archive = Get(u"C:\\out\\x.mht");
    EXPECT_EQ(PartTypes(archive), c.types);
    // The closing delimiter is the boundary with two hyphens on both sides and a CR. The number
    // has to be the one the writer used for its boundary, or the ending cannot match.
    EXPECT_THAT(archive, testing::EndsWith("--" + S(MhtmlWriter::BoundaryText(0x0123ABCDu)) + "--\r"));
  }
}

TEST_F(MhtmlWriterTest, EmptyImageAndNoImageTag) {
  Put(u"C:\\out\\e.bmp", "");
  MhtmlWriter w;
  w.SetHtmlText(u"<IMG SRC=\"e.bmp\">");
  ASSERT_EQ(w.Write(u"C:\\out\\x.mht", u"C:\\out\\x.mht", false, false), MhtmlWriteResult::Written);
  const std::string b = S(MhtmlWriter::BoundaryText(0x0123ABCDu));
  // The empty image's headers are followed by two empty lines, then the end.
  EXPECT_THAT(Get(u"C:\\out\\x.mht"),
              testing::EndsWith("Content-Type: image/x-ms-bmp\rContent-Transfer-Encoding: base64\r" +
                                S(MhtmlWriter::ContentLocationHeader(u"C:/out/e.bmp", true)) + "\r\r--" + b +
                                "--\r"));

  // A fresh writer with HTML that names no image still gives a complete archive, with the HTML as
  // its only part.
  MhtmlWriter plain;
  plain.SetHtmlText(u"<P>x</P>");
  ASSERT_EQ(plain.Write(u"C:\\out\\y.mht", u"C:\\out\\y.mht", false, false), MhtmlWriteResult::Written);
  EXPECT_THAT(PartTypes(Get(u"C:\\out\\y.mht")), ElementsAre("text/html;"));
}

// An image that cannot be read is reported, and no archive that lacks it is
// written: an existing file stays as it was.
TEST_F(MhtmlWriterTest, UnreadableImageIsReportedAndNothingIsWritten) {
  // The old content is a marker: if the writer opened or emptied the target before it had checked
  // the images, this text would be gone.
  Put(kArchive, "old archive");
  Put(u"C:\\out\\a.png", PatternBytes(10, 0));
  ASSERT_TRUE(platform::CreateFolders(u"C:\\out\\folder.png"));  // exists, but not a file
  // One answer is queued for each of the three expected messages. A message too few would leave an
  // answer pending, which the last check of this test notices.
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  ui.Answer(61000, u"OK");
  MhtmlWriter w;
  w.SetHelp(u"C:\\dot\\vnktHelp.chm", 10372);
  // The readable image stands between the bad ones, so the three reports show that the writer goes
  // on after a failure and names every bad image in the order of the tags.
  w.SetHtmlText(u"<IMG SRC=\"missing.png\"><IMG SRC=\"a.png\"><IMG SRC=\"folder.png\"><IMG SRC=\"\">");
  EXPECT_EQ(w.Write(kArchive, kArchive, false, false), MhtmlWriteResult::ImageUnreadable);
  EXPECT_EQ(Get(kArchive), "old archive");
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("Mhtml作成エラー | ファイルがオープンできません。 / ファイル名は C:\\out\\missing.png"));
  EXPECT_THAT(lines[1], HasSubstr("ファイル名は C:\\out\\folder.png"));
  // An empty source has no path to show, so the message carries the same placeholder text that
  // MakeRelativeImagePath returns for an empty image path.
  EXPECT_THAT(lines[2], HasSubstr("ファイル名は (error) Url UnDefined"));
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

// Former fault: a FIFO in place of an image held the export for ever.
TEST_F(MhtmlWriterTest, AFifoInPlaceOfAnImageIsReportedAsAnUnreadableImage) {
  Put(kArchive, "old archive");
  ASSERT_TRUE(platform::CreateFolders(u"C:\\out"));
  const std::string fifo = platform::HostPath(u"C:\\out\\fig2.png");
  ASSERT_TRUE(MakeFifo(fifo));
  ui.Answer(61000, u"OK");
  MhtmlWriter w;
  w.SetHelp(u"C:\\dot\\vnktHelp.chm", 10372);
  w.SetHtmlText(u"<IMG SRC=\"fig2.png\">");
  // It starts with the wrong outcome, so the check below fails if the call never comes to an end.
  MhtmlWriteResult result = MhtmlWriteResult::Written;
  // Opening a FIFO for reading normally blocks until another process opens it for writing, so the
  // writer must notice what it has before it waits there.
  EXPECT_TRUE(ReturnsWithoutWaiting(fifo, [&] { result = w.Write(kArchive, kArchive, false, false); }));
  EXPECT_EQ(result, MhtmlWriteResult::ImageUnreadable);
  EXPECT_EQ(Get(kArchive), "old archive");
  EXPECT_THAT(ui.TranscriptLines(),
              ElementsAre(HasSubstr("Mhtml作成エラー | ファイルがオープンできません。 / ファイル名は C:\\out\\fig2.png")));
}

TEST_F(MhtmlWriterTest, FailedWriteIsReturnedAndLeavesTheOldFile) {
  Put(kArchive, "old archive");
  // The image is far larger than the limit of 5000 set below, so the failure strikes in the middle
  // of the archive and not at its end.
  Put(u"C:\\out\\a.png", PatternBytes(100000, 0));
  MhtmlWriter w;
  w.SetHtmlText(u"<IMG SRC=\"a.png\">");
  platform::SimulateWriteFailureAfter(5000);
  EXPECT_EQ(w.Write(kArchive, kArchive, true, true), MhtmlWriteResult::NotWritten);
  // The simulated failure must be lifted before the next call, which would otherwise fail for this
  // reason and not because its folder does not exist. The check above is an EXPECT, so this line
  // is reached even when it fails.
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_EQ(Get(kArchive), "old archive");
  EXPECT_EQ(w.Write(kArchive, u"C:\\nowhere\\x.mht", false, false), MhtmlWriteResult::NotWritten);
  EXPECT_TRUE(ui.TranscriptLines().empty());  // the caller reports these
}

}  // namespace
