// The paragraph jump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands/sections/ParagraphJump.h"
#include "kernel/frame/Messages.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;

namespace {

// Finds a paragraph number in the document and selects it by a move relative to the caret. The
// written forms are tried one after another over the whole text, 【００１２】 first, then [0012], then
// 【0012】. An earlier form therefore wins wherever it stands: 【００１２】 at 14 is taken before [0012]
// at 0.
TEST(ParagraphJump, FormsAreTriedInOrder) {
  struct Case {
    const char16_t* text;
    std::int64_t position;
    const char16_t* found;
  } cases[] = {
      {u"[0012]　【0012】　【００１２】", 14, u"【００１２】"},
      {u"【0012】　[0012]　[0012]", 7, u"[0012]"},
      {u"【0012】", 0, u"【0012】"},
      {u"【００１２】Ａ【００１２】", 0, u"【００１２】"},
      {u"【００１３】[012]【012】", -1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    KernelHarness h;
    h.SetCaretText(c.text, u"");
    std::int64_t position = 0;
    // Preset to another text, so that the last case shows a miss clearing it.
    std::u16string found = u"x";
    FindParagraphNumber(h.Api(), u"0012", position, found);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(found, c.found);
  }
}

TEST(ParagraphJump, SelectsTheNumberFromTheCaret) {
  KernelHarness h;
  // The caret after "前", the number three characters further on: its end is 9 to the right.
  h.SetCaretText(u"前", u"文本文【００１２】後");
  ParagraphJump(h.Api(), u"0012", u"0012");
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(6, 9)"));
  EXPECT_EQ(h.Status(), LoadMessage(114, u"0012", u"【００１２】"));

  KernelHarness after;
  after.SetCaretText(u"[0012]本文", u"");
  // The event holds the length of the number and the way from the caret to its end: caret 8 and
  // end 6 give 6 and -2.
  ParagraphJump(after.Api(), u"0012", u"0012");
  EXPECT_THAT(after.DocumentEvents(), ElementsAre("SelectionExpand(6, -2)"));

  KernelHarness none;
  none.SetCaretText(u"本文", u"");
  ParagraphJump(none.Api(), u"0012", u"0012");
  EXPECT_THAT(none.DocumentEvents(), IsEmpty());
  EXPECT_EQ(none.Status(), LoadMessage(122, u"0012", u"その段落番号"));
}

}  // namespace
