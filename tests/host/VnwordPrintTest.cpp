// vnword on the real module: page-limited printing, printing by decoration and saving as PDF as a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

// Ten pages "第1頁" … "第10頁", each ended by a page break but the last.
std::string TenPages() {
  std::string text;
  // The last page has no page break, since one would start an eleventh page and upset the total of
  // 10.
  for (int n = 1; n <= 10; ++n) text += "第" + std::to_string(n) + "頁" + (n < 10 ? "\f\n" : "\n");
  return text;
}

// The code-unit offset of "第N頁" in TenPages(): each earlier page is
// 第 + digits + 頁 + page break + paragraph mark.
long long PageStart(int n) {
  long long at = 0;
  // The 4 stands for 第, 頁, the page break and the paragraph mark; the digits are added apart.
  // Pages 1 to 9 take 5 units each, so page 3 starts at 10 and page 10 at 45. These are not UTF-8
  // bytes, of which 第 alone takes three.
  for (int k = 1; k < n; ++k) at += 4 + static_cast<long long>(std::to_string(k).size());
  return at;
}

// Builds the kind:start:end argument of --revision and --decoration. The end lies two units into
// the last page, short of its page break, so the next page is not touched: Range("del", 3, 3)
// gives del:10:12 and Range("ins", 5, 7) gives ins:20:32.
std::string Range(const char* kind, int fromPage, int toPage) {
  return std::string(kind) + ":" + std::to_string(PageStart(fromPage)) + ":" +
         std::to_string(PageStart(toPage) + 2);
}

class VnwordPrint : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-print"); }
  // The stored page makes the Tools dialog of drive 104 open on page 3 instead of page 1, before
  // the answers press #304 or #307. MakeRoot comes first because an ofstream creates no folders.
  void SetUp() override {
    MakeRoot("vn-host-print");
    std::ofstream(Saved(), std::ios::binary) << TenPages();
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
        << "\xEF\xBB\xBF" << "option\\toolsdialogpage=3\n";
  }
  // The second dot in the name lets the PDF test show that only the last extension is replaced.
  fs::path Saved() const { return root_ / "D" / "doc" / "a.b.docx"; }

  // The document is a parameter so that a test can also pass one other than Saved(). The answers
  // are used in order, one line for each dialog or message box.
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers,
                               const fs::path& document) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back(document.string());
    return RunLines(args);
  }
};

}  // namespace

// The deletion touches page 3 and the insertion pages 5 to 7. Neighbouring pages join into one
// range, giving "3,5-7" and a count of 1 + 3 = 4 pages.
TEST_F(VnwordPrint, PagesWithRevisionsGoToThePrintDialog) {
  const auto lines = Run({"--revision", Range("del", 3, 3), "--revision", Range("ins", 5, 7), "--drive", "104"},
                         "#304\n印刷ダイアログを表示\n", Saved());
  EXPECT_THAT(lines, Contains("next: VBA_PrintOnlyPageRev"));
  EXPECT_THAT(lines, Contains("dialog: 241 ページ限定印刷の確認 -> 1 印刷ダイアログを表示"));
  EXPECT_THAT(lines, Contains("clipboard: 全10ページ中の第3,5-7ページ、計4ページ"));
  EXPECT_THAT(lines, Contains("event: PrintDialog(\"3,5-7\")"));
}

// Cancelling at the confirmation must leave no trace: neither the print dialog nor the clipboard
// text with the page list may appear.
TEST_F(VnwordPrint, PagesWithTheHighlighterAndCancel) {
  const auto lines = Run({"--decoration", Range("highlight", 2, 2), "--decoration", Range("underline", 4, 4),
                          "--decoration", Range("highlight", 9, 10), "--drive", "104"},
                         "#307\ncheck:332|実行\nキャンセル\n", Saved());
  EXPECT_THAT(lines, Contains("next: VBA_PrintOnlyPageDecoration3"));
  EXPECT_THAT(lines, Contains("dialog: 241 ページ限定印刷の確認 -> 2 キャンセル"));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("PrintDialog"))));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("clipboard:"))));
}

// The document has no decorations, so the search for italics ends in a message box, which takes
// the OK, and the confirmation dialog 241 is never reached.
TEST_F(VnwordPrint, NoPagesFoundStopsThePrint) {
  const auto lines = Run({"--drive", "104"}, "#307\ncheck:335|実行\nOK\n", Saved());
  EXPECT_THAT(lines, Contains("next: VBA_PrintOnlyPageDecoration4"));
  EXPECT_THAT(lines, Contains(HasSubstr("斜体が設定された箇所は１つも見つかりませんでした。印刷を中止しました。")));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("dialog: 241"))));
}

TEST_F(VnwordPrint, PdfOfASavedDocumentBesideIt) {
  const auto lines = Run({"--command", "pdf"}, "D:\\doc\\a.b.pdf\nOK\n", Saved());
  EXPECT_THAT(lines, Contains(HasSubstr("(folder \"D:\\doc\", name \"a.b.pdf\"")));
  // Events print backslashes doubled, while the dialog line above shows them single; hence the
  // four in this literal.
  EXPECT_THAT(lines, Contains("event: SaveAsPdf(\"D:\\\\doc\\\\a.b.pdf\")"));
  EXPECT_THAT(lines, Contains(HasSubstr("PDFの保存 | 以下の場所に、PDFファイル形式で出力しました。")));
  std::ifstream in(root_ / "D" / "doc" / "a.b.pdf", std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
  // /Count in a PDF page tree is the number of pages, which ties the output to the ten pages of
  // the input.
  EXPECT_THAT(pdf, HasSubstr("/Count 10"));
}

// The proposed name comes from the first paragraph without its "/", which Windows does not allow
// in a file name; the full-width colon is allowed and stays. The write to E:\missing fails after
// the event has been printed, so the event alone does not prove success: the failure message must
// appear and the success message must not.
TEST_F(VnwordPrint, PdfOfAnUnsavedDocumentThatWordCannotWrite) {
  const fs::path unsaved = root_ / "unsaved.txt";
  std::ofstream(unsaved, std::ios::binary) << "装置/方法：概要\n本文\n";
  const auto lines = Run({"--command", "pdf"}, "E:\\missing\\x.pdf\nOK\n", unsaved);
  EXPECT_THAT(lines, Contains(HasSubstr("\\Documents\", name \"装置方法：概要.pdf\"")));
  EXPECT_THAT(lines, Contains("event: SaveAsPdf(\"E:\\\\missing\\\\x.pdf\")"));
  EXPECT_THAT(lines, Contains(HasSubstr("failed: cannot write the PDF file E:\\missing\\x.pdf")));
  EXPECT_THAT(lines, Contains(HasSubstr("PDFの保存 | Wordが以下の場所にPDFファイルを保存できませんでした。")));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("出力しました"))));
}
