// The heading test before the caret that the dependent-claim inputs make.
#include <gtest/gtest.h>

#include "claims/dependency/HeadingBeforeCaret.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Tests the text left of the caret: after the closing bracket, blanks of either width and one
// break are accepted, while a second break or written text gives false. An empty left side counts
// as true, but text without a bracket does not.
TEST(HeadingBeforeCaret, OnlyBlanksAndOneBreakMayFollowTheBracket) {
  struct Case {
    const char16_t* left;
    bool expected;
  } cases[] = {
      {u"", true},
      {u"前文【請求項２】", true},
      {u"前文【請求項２】\r", true},
      {u"前文【請求項２】　 ", true},
      {u"前文【請求項２】 \r　", true},
      {u"前文【請求項２】\r\r", false},
      {u"前文【請求項２】本発明", false},
      {u"括弧なし", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.left));
    KernelHarness h;
    h.SetCaretText(c.left, u"後");
    EXPECT_EQ(GetClaimHeadingBeforeCaret(h.Api()), c.expected);
  }
}

}  // namespace
