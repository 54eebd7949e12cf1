// tests/host/WordSideLayoutTest.cpp - new documents and the layout events on the Word side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/vnword/HostEvent.h"
#include "host/vnword/PageSetup.h"
#include "host/vnword/WordSide.h"
#include "kernel/api/VarnokeEvents.h"

namespace {

// Sends host events to a WordSide and checks that each layout event lands on the document active
// at that moment, then checks how floats and whole events print. The helper fixes five of the six
// distances and lets a test vary the top margin, the layout mode and the line pitch. A document
// added by an event becomes the active one, so the order of the events decides which layout is
// filled.
HostEvent DocFmtSet(float top, std::int32_t mode, float line) {
  return {DISPID_DocFmtSet, {top, 85.039383f, 77.952766f, 77.952766f, 28.346460f, 28.346460f, mode, line}};
}

TEST(WordSide, AddedDocumentsTakeTheLayoutEvents) {
  WordSide word;
  word.documents.emplace_back(u"a.txt", u"本文");
  // A caret away from the start, so the last check can tell a kept position from a reset one.
  word.Active().Select(1, 1);
  EXPECT_EQ(ApplyEvent(word, DocFmtSet(42.519691f, 1, 15.0f)), EventOutcome::Done);
  EXPECT_EQ(ApplyEvent(word, {DISPID_DocAdd, {std::u16string(u"NODELETE")}}), EventOutcome::Done);
  ASSERT_EQ(word.documents.size(), 2u);
  EXPECT_EQ(word.active, 1u);
  EXPECT_EQ(word.Active().Name(), u"文書2");
  EXPECT_EQ(word.Active().Text(), u"\r");
  // The new document starts with no layout of its own; the margins just set on a.txt are not
  // carried over.
  EXPECT_TRUE(word.Active().Layout().Empty());

  EXPECT_EQ(ApplyEvent(word, DocFmtSet(65.196861f, 3, 23.5f)), EventOutcome::Done);
  EXPECT_EQ(ApplyEvent(word, {DISPID_PageNumAdd, {0}}), EventOutcome::Done);
  EXPECT_EQ(ApplyEvent(word, {DISPID_DocAdd, {std::u16string()}}), EventOutcome::Done);
  EXPECT_EQ(ApplyEvent(word, {DISPID_PrintView, {1}}), EventOutcome::Done);
  // The argument's type counts: the string "1" is refused where the integer 1 is taken.
  EXPECT_EQ(ApplyEvent(word, {DISPID_PrintView, {std::u16string(u"1")}}), EventOutcome::BadArgs);

  ASSERT_EQ(word.documents.size(), 3u);
  EXPECT_EQ(word.documents[2].Name(), u"文書3");
  EXPECT_EQ(DescribePageSetup(word.documents[0].Layout()),
            "margins 42.519691 85.039383 77.952766 77.952766, header 28.346460, footer 28.346460, "
            "layout mode 1, line pitch 15");
  EXPECT_EQ(DescribePageSetup(word.documents[1].Layout()),
            "margins 65.196861 85.039383 77.952766 77.952766, header 28.346460, footer 28.346460, "
            "layout mode 3, line pitch 23.5; page numbers");
  // Just the print view shows, since no margins were sent after this document was added.
  EXPECT_EQ(DescribePageSetup(word.documents[2].Layout()), "print view 1");
  // The document the kernel worked on before keeps its text and caret.
  EXPECT_EQ(word.documents[0].Text(), u"本文\r");
  EXPECT_EQ(word.documents[0].SelStart(), 1u);
}

TEST(WordSide, FloatsPrintAsTheirStoredValue) {
  struct Case {
    float value;
    const char* printed;
  } cases[] = {
      {23.5f, "23.5"},          {15.0f, "15"},          {0.0f, "0"},
      {28.346460f, "28.346460"}, {65.196861f, "65.196861"}, {22.677168f, "22.677168"},
      {-0.25f, "-0.25"},        {1e-7f, "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    // Whole values print without a point and 23.5 keeps one digit, while values that need more get
    // six decimals. So 1e-7 prints as 0.000000, but an exact zero as 0.
    EXPECT_EQ(FormatFloat(c.value), c.printed);
  }
  EXPECT_EQ(FormatEvent(DocFmtSet(65.196861f, 3, 23.5f)),
            "DocFmtSet(65.196861, 85.039383, 77.952766, 77.952766, 28.346460, 28.346460, 3, 23.5)");
}

}  // namespace
