// vnword on the real module: pasting figures, the image-link page, the figure
// header text box and figure references, as a user reaches them from the
// command window and the main menu.
//
// Each case runs vnword under a fresh root on a document in D:\doc, with the
// images of a fixture folder D:\figs, answers the dialogs from a file and
// checks the event trace, the log document and what the document holds after.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/host/VnwordDocumentTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class VnwordFigures : public VnwordDocumentTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-figures"); }
  void SetUp() override {
    OpenDocument("vn-host-figures", "a.txt",
                 "【図面の簡単な説明】\n"
                 "【図１】斜視図である。\n"
                 "【図２】側面図である。\n"
                 "【図３】断面図である。\n"
                 "本体を示す。\n");
    fs::create_directories(root_ / "D" / "figs");
    std::ofstream(root_ / "D" / "figs" / "fig1.png", std::ios::binary) << "\x89PNG\r\n\x1A\n picture";
    std::ofstream(root_ / "D" / "figs" / "fig2.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 picture";
    // Each run has the caret after "本体を" and saves the document.
    firstSteps_ = {"--caret-after", "本体を"};
    saveDocument_ = true;
  }
  static std::vector<std::string> Events(const std::vector<std::string>& lines) {
    std::vector<std::string> events;
    for (const std::string& l : lines)
      if (l.rfind("event: ", 0) == 0 && l.rfind("event: StatusBarOut(", 0) != 0) events.push_back(l);
    return events;
  }
};

}  // namespace

TEST_F(VnwordFigures, SeriesPastePrintsTheTraceAndTheLogDocument) {
  const auto lines = Run({"--command", "fps"}, "はい\nD:\\figs\\fig1.png\n#1\nはい\nOK\n");
  EXPECT_THAT(Events(lines),
              ElementsAre("event: ScreenUpdate(false)", "event: UndoRecordStart(\"vnイメージ貼付け-【図１】\")",
                          "event: FigInsert(\"【図１】\", \"D:\\\\figs\\\\fig1.png\", 96, -3, false, false)",
                          "event: UndoRecordEnd()", "event: UndoRecordStart(\"vnイメージ貼付け-【図２】\")",
                          "event: FigInsert(\"【図２】\", \"D:\\\\figs\\\\fig2.jpg\", 96, -3, false, false)",
                          "event: UndoRecordEnd()", "event: UndoRecordStart(\"vnイメージ貼付け-調整\")",
                          "event: SelectionExpand(1, 0)", "event: TypeDelete()", "event: UndoRecordEnd()",
                          "event: SelectionHome()", "event: PrintView(4)", "event: ScreenUpdate(true)",
                          StartsWith("event: DocAdd(\"varnoke ログ情報（イメージの貼付け）\\r")));
  EXPECT_THAT(lines, Contains("newdoc: varnoke ログ情報（イメージの貼付け） / フォルダ；D:\\figs / "
                              "貼り付けたファイルの拡張子；png,jpgまたはjpeg / "
                              "計2枚のイメージファイルを、以下の順に貼り付けました。 / "
                              "fig1.png を、【図１】 として貼り付けました。 / "
                              "fig2.jpg を、【図２】 として貼り付けました。"));
  EXPECT_THAT(Saved(), HasSubstr("本体を【図１】\n\xEF\xBF\xBC\n【図２】\n\xEF\xBF\xBC示す。\n"));
}

// Former fault: a picture Word could not insert was logged as pasted, and
// the clean-up after it deleted a character of the user's text.
TEST_F(VnwordFigures, APictureWordCannotReadIsReportedAsNotPasted) {
  fs::create_symlink(root_ / "D" / "figs" / "gone.png", root_ / "D" / "figs" / "fig3.png");  // listed, unreadable
  const auto lines = Run({"--command", "fps"}, "はい\nD:\\figs\\fig1.png\n#1\nはい\nOK\n");
  EXPECT_THAT(lines, Contains("failed: the picture file D:\\figs\\fig3.png cannot be read"));
  EXPECT_THAT(Events(lines), testing::Not(Contains("event: TypeDelete()")));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("newdoc: "),
                                    HasSubstr("fig3.png を、【図３】 として貼り付けることができませんでした。"))));
  EXPECT_THAT(lines, Contains(HasSubstr("2枚のイメージファイルを貼り付けました。（！）1枚のイメージファイルは")));
  EXPECT_THAT(Saved(), HasSubstr("本体を【図１】\n\xEF\xBF\xBC\n【図２】\n\xEF\xBF\xBC\n示す。\n"));
}

// A text saved as fig2.png was pasted as 【図２】: Word refuses a file that
// holds no picture, so the report of a picture it cannot insert was never
// reached with such a file.
TEST_F(VnwordFigures, AFileThatHoldsNoPictureIsNotPasted) {
  fs::remove(root_ / "D" / "figs" / "fig2.jpg");
  std::ofstream(root_ / "D" / "figs" / "fig2.png", std::ios::binary) << "not a png";
  const auto lines = Run({"--command", "fps"}, "はい\nD:\\figs\\fig1.png\n#1\nはい\nOK\n");
  EXPECT_THAT(lines, Contains("failed: the file D:\\figs\\fig2.png is no picture Word can insert (PNG, GIF, BMP or JPEG)"));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("newdoc: "),
                                    HasSubstr("fig2.png を、【図２】 として貼り付けることができませんでした。"))));
  EXPECT_THAT(lines, Contains(HasSubstr("1枚のイメージファイルを貼り付けました。（！）1枚のイメージファイルは")));
  EXPECT_THAT(Saved(), HasSubstr("本体を【図１】\n\xEF\xBF\xBC\n示す。\n"));
}

TEST_F(VnwordFigures, SinglePaste) {
  const auto lines = Run({"--command", "fp"}, "D:\\figs\\fig2.jpg\n#1\nOK\n");
  EXPECT_THAT(Events(lines),
              ElementsAre("event: ScreenUpdate(false)", "event: UndoRecordStart(\"vnイメージ貼付け-【図２】\")",
                          "event: FigInsert(\"【図２】\", \"D:\\\\figs\\\\fig2.jpg\", 96, -3, false, false)",
                          "event: UndoRecordEnd()", "event: PrintView(1)", "event: ScreenUpdate(true)"));
  EXPECT_THAT(lines, Contains(HasSubstr("fig2.jpg を、【図２】 として貼り付けました。")));
  EXPECT_THAT(Saved(), HasSubstr("本体を【図２】\n\xEF\xBF\xBC\n示す。\n"));
}

TEST_F(VnwordFigures, ImageLinkPage) {
  const auto lines = Run({"--command", "fpsh"}, "D:\\figs\\fig1.png\n#1\n\nいいえ\nOK\n");
  EXPECT_THAT(Events(lines), ElementsAre("event: ScreenUpdate(false)", "event: ScreenUpdate(true)",
                                         StartsWith("event: DocAdd(")));
  EXPECT_THAT(lines, Contains("newdoc: varnoke ログ情報（イメージの貼付け_Html作成） / フォルダ；D:\\figs / "
                              "作成したHtmlファイル；D:\\figs\\figHtml.htm / リンクしたファイルの拡張子；png,jpgまたはjpeg / "
                              "計2枚のイメージファイルを、以下の順にリンクしました。 / "
                              "fig1.png を、【図１】 としてリンクしました。 / fig2.jpg を、【図２】 としてリンクしました。"));
  std::ifstream page(root_ / "D" / "figs" / "figHtml.htm", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
  EXPECT_THAT(bytes, HasSubstr("<IMG SRC=\"fig2.jpg\"><BR>\r\n</BODY>\r\n</HTML>\r\n\r\n"));
}

TEST_F(VnwordFigures, HeaderTextBox) {
  const auto lines = Run({"--command", "itb"}, "select:347=0|336=3A|#1\nOK\n");
  EXPECT_THAT(Events(lines), ElementsAre("event: FigHeaderTextBoxInsert(\"【図３Ａ】\", false)"));
  EXPECT_THAT(lines, Contains(HasSubstr("「【図３Ａ】」と記入したテキストボックスを挿入しました。")));
}

TEST_F(VnwordFigures, FigureReferenceFromTheMainMenu) {
  const auto lines = Run({"--drive", "103", "--pick", "図面参照表現の入力(&R)"}, "317=1-3,5|#1\n");
  EXPECT_THAT(Events(lines), Contains("event: TypeText(\"図１から図３まで、及び図５に示すように、\")"));
  EXPECT_THAT(lines, Contains(HasSubstr("図面の参照表現を作り出して入力しました。")));
  EXPECT_THAT(Saved(), HasSubstr("本体を図１から図３まで、及び図５に示すように、≪◆警告；【図○】の最大値よりも大きい番号の図"
                                 "（図５）が引用されています。≫示す。\n"));
}
