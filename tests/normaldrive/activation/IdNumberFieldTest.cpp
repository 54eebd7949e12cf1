// Check digit of the identification number and the message of its field.
#include "normaldrive/activation/IdNumberField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// The ninth digit must equal the last digit of the weighted sum of the first eight. A negative sum
// is first raised by 10000: -1 gives 9999, so the check digit is 9. A missing digit or a letter in
// any position makes the number invalid.
TEST(IdNumberCheckDigit, WeightsAndNegativeSums) {
  struct Case {
    const char* number;
    bool valid;
  } cases[] = {
      {"123456782", true},
      {"123456783", false},
      {"100000009", true},   // sum -1 + 10000
      {"010000007", true},   // sum -3 + 10000
      {"000000000", true},
      {"12345678", false},   // no ninth digit
      {"12345678x", false},
      {"1234a6782", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(IdNumberCheckDigit(U(c.number)), c.valid);
  }
}

// The number is put together from both sides of the caret within its line: 1234 and 56782 make
// 123456782. Full-width digits count too, while a second number on the line is refused like a
// missing one.
TEST(IdNumberFieldDrive, TellsTheResultOfTheCaretsLine) {
  struct Case {
    const char* left;
    const char* right;
    const char* message;  // part of the message box text
    const char* icon;
  } cases[] = {
      {"【書類名】特許願\r【識別番号】　１２３４５６７８２", "\r【氏名又は名称】",
       "入力ミスは検出されませんでした", "information"},
      {"【識別番号】123456783", "", "チェックディジットとの不整合が検出されました", "warning"},
      {"【識別番号】", "", "９桁の数値を入力してください", "warning"},
      {"【識別番号】12345678", "9 0", "９桁の数値を入力してください", "warning"},  // two numbers
      {"【識別番号】1234", "56782", "入力ミスは検出されませんでした", "information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(61000, u"OK");
    h.SetCaretText(U(c.left), U(c.right));
    IdNumberFieldDrive(h.Api());
    ASSERT_EQ(ui.TranscriptLines().size(), 1u);
    EXPECT_THAT(ui.TranscriptLines()[0], testing::StartsWith("msgbox: チェックディジット検査 | "));
    EXPECT_THAT(ui.TranscriptLines()[0], testing::HasSubstr(c.message));
    EXPECT_TRUE(ui.Errors().empty());
    // The result is told in the message box alone; the document and the status text stay as they
    // were.
    EXPECT_TRUE(h.events.empty());
    EXPECT_EQ(S(h.Status()), "");
  }
}
