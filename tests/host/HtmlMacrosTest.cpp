// The Word side's export macros: which HtmlCreate each makes and the body it passes.
#include "host/vnword/HtmlMacros.h"

#include <gtest/gtest.h>

#include "host/vnword/Document.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(HtmlMacros, EachMacroMakesItsCall) {
  const struct {
    const char16_t* name;
    std::int32_t type;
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
    ASSERT_TRUE(macro.has_value());
    EXPECT_EQ(macro->htmlType, c.type);
    EXPECT_EQ(macro->withFugouXml, c.withXml);
  }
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(DocumentHtmlBody(Document(u"spec.txt", U(c.text)))), c.body);
  }
}
