// Largest heading numbers and the claim that holds the caret.
#include "claims/HeadingNumbers.h"

#include <gtest/gtest.h>

#include "claims/commands/ClaimAtCaret.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::U;

// Checks the search for the largest heading number in a text and the claim number of the field
// that holds the caret, both from case tables. The two report absence differently: -1 when the
// word has no heading, 0 when the caret is in no claim field. Digits count if they share one width
// and do not begin with 0, so 【図01】【図１2】 gives -1.
TEST(MaxHeadingNumber, LargestOfEitherWidth) {
  struct Case {
    const char* text;
    const char* word;
    std::int64_t max;
  } cases[] = {
      {"【請求項２】a\r【請求項12】b\r【請求項１】c\r【請求項９】", "請求項", 12},
      {"【請求項１】\r【請求項３】", "請求項", 3},   // numbers missing in between
      {"【請求項１】", "図", -1},
      {"【図１】\r【図１０】\r【図２】", "図", 10},
      {"【図01】【図１2】", "図", -1},               // a leading 0, mixed widths
      {"", "請求項", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MaxHeadingNumber(U(c.text), U(c.word)), c.max);
  }
  EXPECT_EQ(MaxClaimHeadingNumber(U("【請求項１】【請求項２】")), 2);
  EXPECT_EQ(MaxFigHeadingNumber(U("【請求項１】")), -1);
}

TEST(GetClaimNumberAtCaret, FieldOfTheCaret) {
  struct Case {
    const char* left;
    std::int64_t number;
  } cases[] = {
      {"【請求項３】\r制御部と、\r記憶部と、\rを備え", 3},
      {"【請求項１２】\r装置", 12},
      {"【請求項12】装置", 12},
      {"【請求項３】\r制御部と、\r\rを備え", 0},  // below a blank line
      {"【請求項３】\r\f装置", 0},
      {"【０００１】\r装置", 0},
      {"装置", 0},
  };
  // Single breaks are crossed on the way back to the heading, but an empty paragraph or a form
  // feed ends the field.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    KernelHarness h;
    h.SetCaretText(U(c.left), u"。");
    EXPECT_EQ(GetClaimNumberAtCaret(h.Api()), c.number);
  }
}
