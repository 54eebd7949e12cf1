// The Word side's export macros: which HtmlCreate each makes and the body it passes.
#include "host/vnword/HtmlMacros.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "host/vnword/Document.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(HtmlMacros, EachMacroMakesItsCall) {
  const struct {
    const char16_t* name;
    std::int32_t type;
    // The type alone does not tell the macros apart: type 1 occurs both with and without the XML.
    bool withXml;
  } cases[] = {
      {u"VBA_HtmlCreate", 0, false},
      {u"VBA_MhtmlCreate", 1, false},
      {u"VBA_MhtmlCreateWithXml", 1, true},
      {u"VBA_MhtmlCreateWithXmlUpdate", 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.name));
    const auto macro = FindHtmlMacro(c.name);
    // ASSERT stops before the empty optional is dereferenced below.
    ASSERT_TRUE(macro.has_value());
    EXPECT_EQ(macro->htmlType, c.type);
    EXPECT_EQ(macro->withFugouXml, c.withXml);
  }
  // The name must match in full and in letter case; a longer name with a known beginning is not
  // found.
  EXPECT_FALSE(FindHtmlMacro(u"VBA_HtmlCreateX").has_value());
  EXPECT_FALSE(FindHtmlMacro(u"vba_htmlcreate").has_value());
}

TEST(HtmlMacros, BodyIsEscapedWithALineBreakTagPerParagraph) {
  const struct {
    const char* text;
    const char* body;
  } cases[] = {
      {"", "<BR>\r"},  // the empty document
      {"R&D<試験>装置\r\r【書類名】図面", "R&amp;D&lt;試験&gt;装置<BR>\r<BR>\r【書類名】図面<BR>\r"},
      {"a\fb\tc", "a\fb\tc<BR>\r"},
  };
  // The tag goes before each paragraph mark, and the mark stays. An empty document still has its
  // one mark and so gives one tag, and an empty paragraph gives a tag alone. Form feed and tab
  // pass unchanged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(DocumentHtmlBody(Document(u"spec.txt", U(c.text)))), c.body);
  }
}

// The body had no decoration at all: italic and underline never reached the export.
TEST(HtmlMacros, UnderlineAndItalicAsNestedTags) {
  const struct {
    const char* label;
    const char16_t* text;
    std::vector<std::array<int, 3>> decorations;  // code, start, end
    const char* body;
  } cases[] = {
      {"italic", u"abcd", {{4, 1, 3}}, "a<I>bc</I>d<BR>\r"},
      {"underline and thick underline", u"abcd", {{1, 0, 1}, {2, 1, 2}}, "<U>ab</U>cd<BR>\r"},
      {"the same stretch", u"abcd", {{4, 1, 3}, {1, 1, 3}}, "a<U><I>bc</I></U>d<BR>\r"},
      {"italic inside underline", u"abcd", {{1, 0, 4}, {4, 1, 2}}, "<U>a<I>b</I>cd</U><BR>\r"},
      {"underline ends inside italic", u"abcd", {{1, 0, 2}, {4, 1, 4}}, "<U>a<I>b</I></U><I>cd</I><BR>\r"},
      {"a highlight is no tag", u"abcd", {{3, 0, 4}}, "abcd<BR>\r"},
      {"escaped characters inside", u"a<b", {{1, 0, 3}}, "<U>a&lt;b</U><BR>\r"},
      {"across the paragraph mark", u"abcd\ref", {{1, 3, 6}}, "abc<U>d<BR>\re</U>f<BR>\r"},
      {"up to the last mark", u"abcd\ref", {{4, 5, 8}}, "abcd<BR>\r<I>ef<BR>\r</I>"},
  };
  // Codes 1 and 2 both mean underline, so 0 to 1 and 1 to 2 join into one tag. Underline is always
  // the outer tag, even when italic was added first. If it ends at 2 inside italic 1 to 4, italic
  // is closed, underline is closed, and italic is opened again, so the tags never cross.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Document doc(u"spec.txt", c.text);
    for (const auto& [code, start, end] : c.decorations)
      doc.AddDecoration(code, static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    // In the last case the range ends at 8, behind the final mark, so the closing tag must still
    // be written after the text has run out.
    EXPECT_EQ(S(DocumentHtmlBody(doc)), c.body);
  }
}
