// The Word side's pages, decorations and PDF file.
#include "host/vnword/PageModel.h"
#include "host/vnword/PdfFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"

using testing::ElementsAre;
using testing::Pair;

TEST(PageModel, PagesEndAtPageBreaks) {
  const Document doc(u"d", u"ab\fcd\r\fe");  // pages: "ab\f", "cd\r\f", "e\r"
  const PageModel pages(doc);
  EXPECT_EQ(pages.Count(), 3);
  EXPECT_EQ(pages.PageOf(0), 1);
  EXPECT_EQ(pages.PageOf(2), 1);  // the break belongs to the page it ends
  EXPECT_EQ(pages.PageOf(3), 2);
  EXPECT_EQ(pages.PageOf(7), 3);
  // Range ends are exclusive: {0, 3} stays on page 1 although position 3 is on page 2. The empty
  // range {1, 1} still reports the page it stands on.
  EXPECT_THAT(pages.PagesOf({{3, 8}, {1, 1}, {0, 3}, {6, 7}}),
              ElementsAre(Pair(2, 3), Pair(1, 1), Pair(1, 1), Pair(2, 2)));
  // Even an empty document has one page.
  EXPECT_EQ(PageModel(Document(u"d", u"")).Count(), 1);
}

// Kinds 1 and 4 both cover [4, 6), and each keeps its own range instead of cutting the other.
TEST(PageModel, DecorationsOverlapAndFollowEdits) {
  Document doc(u"d", u"0123456789");
  doc.AddDecoration(1, 2, 6);
  doc.AddDecoration(4, 4, 8);
  doc.AddDecoration(3, 0, 1);
  doc.AddDecoration(9, 0, 9);  // no such decoration
  EXPECT_THAT(doc.Decorated(1), ElementsAre(Pair(2u, 6u)));
  EXPECT_THAT(doc.Decorated(4), ElementsAre(Pair(4u, 8u)));
  EXPECT_THAT(doc.Decorated(3), ElementsAre(Pair(0u, 1u)));
  EXPECT_TRUE(doc.Decorated(2).empty());
  // The empty selection at the start means typing replaces nothing; the two new characters shift
  // both later ranges by 2, so [2, 6) becomes [4, 8).
  doc.Select(0, 0);
  doc.TypeText(u"xy");
  EXPECT_THAT(doc.Decorated(1), ElementsAre(Pair(4u, 8u)));
  EXPECT_THAT(doc.Decorated(4), ElementsAre(Pair(6u, 10u)));
}

TEST(PageModel, PdfFileHasOnePagePerPageAndATrueCrossReference) {
  TempRoot root("page-model");
  ASSERT_TRUE(root.Ready());
  ASSERT_TRUE(platform::CreateFolders(u"D:\\out"));
  std::string error;
  ASSERT_TRUE(WritePdfFile(Document(u"d", u"a\fb\fc"), u"D:\\out\\a.pdf", error)) << error;
  // Binary mode keeps the bytes as written, which matters because the offsets checked below count
  // bytes.
  std::ifstream in(platform::HostPath(u"D:\\out\\a.pdf"), std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_THAT(pdf, testing::HasSubstr("/Count 3"));
  // Each cross-reference entry points at its object.
  const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  for (int n = 1; n <= 5; ++n) {
    // "xref\n" and a header such as "0 6\n" take 9 bytes, and each entry takes 20, its first ten
    // digits being the offset. Entry 0 heads the free list, so object 2 is read at xref + 49. A
    // two-digit object count would lengthen the header and shift this.
    const std::size_t offset = std::stoul(pdf.substr(xref + 9 + 20 * n, 10));
    EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
  }
  // The writer does not create a missing folder; it fails and names the path.
  EXPECT_FALSE(WritePdfFile(Document(), u"D:\\missing\\a.pdf", error));
  EXPECT_EQ(error, "cannot write the PDF file D:\\missing\\a.pdf");
}
