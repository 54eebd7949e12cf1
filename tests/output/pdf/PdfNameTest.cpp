// The file name proposed for the PDF of a saved and of an unsaved document.
#include "output/pdf/PdfName.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(PdfName, SavedDocumentKeepsAllButTheLastPart) {
  const struct {
    const char* docName;
    const char* name;
  } cases[] = {
      {"特許出願.docx", "特許出願.pdf"}, {"a.b.docx", "a.b.pdf"}, {"noext", "noext.pdf"}, {".docx", ".pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docName);
    EXPECT_EQ(S(PdfNameForSavedDocument(U(c.docName))), c.name);
  }
}

TEST(PdfName, UnsavedDocumentUsesItsCleanedFirstLine) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"装置/方法：概要\r【技術分野】\r", "装置方法：概要.pdf"},  // the full-width colon stays
      {"a\\b/c:d*e?f<g>h|i\r", "abcdefghi.pdf"},
      {"\\/:*?<>|\rrest", ""},
      {"", ""},
      {"\rsecond line", ""},
      {"say \"hi\"\r", "say hi.pdf"},
      {"tab\there\vand\x1f" "bell\r", "tabhereandbell.pdf"},
      {"name. . \r", "name.pdf"},
      {"....\r", ""},
      {"CON\r", ""},
      {"con.txt\r", ""},
      {"Lpt9\r", ""},
      {"nul .x\r", ""},
      {"COM10\r", "COM10.pdf"},
      {"CONSOLE\r", "CONSOLE.pdf"},
      {"ＣＯＮ\r", "ＣＯＮ.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(PdfNameFromDocumentText(U(c.text))), c.name);
  }
}

TEST(PdfName, ALongFirstLineIsCutToOneFileName) {
  const std::u16string line(400, u'字');
  const std::u16string name = PdfNameFromDocumentText(line + u"\r");
  EXPECT_EQ(name.size(), kMaxPdfNameLength);
  EXPECT_TRUE(name.ends_with(u"字.pdf"));

  // A surrogate pair at the cut is left out whole; dots left at the cut go too.
  const std::u16string as(kMaxPdfNameLength - 5, u'a');  // one short of the stem's room
  EXPECT_EQ(PdfNameFromDocumentText(as + u"\U00020BB7"), as + u".pdf");
  const std::u16string shorter(kMaxPdfNameLength - 6, u'a');
  EXPECT_EQ(PdfNameFromDocumentText(shorter + u"..bbbb"), shorter + u".pdf");
  EXPECT_EQ(PdfNameForSavedDocument(line + u".docx").size(), kMaxPdfNameLength);
}
