/*
 * Checks the conversions between text and numbers, each through a table of inputs with the result
 * expected from every related function side by side. The rows show where near-identical parsers
 * part ways: on empty text, a minus sign, full-width digits, and text without a number. Digits too
 * many for 64 bits must stop at the limit instead of wrapping round.
 */
#include "foundation/strings/Numbers.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The limits at which parsing saturates and formatting must still work. The magnitude of kMin is
// one more than kMax, so it has no positive counterpart in 64 bits.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The whole text has to be "true" in any mix of case: nothing is trimmed, so a space on either
// side makes it false, and so does "1".
TEST(Numbers, BooleansRoundTripAndReadOnlyTrue) {
  EXPECT_EQ(BoolToStr(true), u"True");
  EXPECT_EQ(BoolToStr(false), u"False");
  struct Case {
    const char16_t* text;
    bool expected;
  };
  const Case cases[] = {
      {u"True", true}, {u"TRUE", true}, {u"tRuE", true}, {u"true", true},
      {u"yes", false}, {u"", false},    {u"1", false},   {u" true", false},
      {u"true ", false}, {u"False", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(StrToBool(c.text), c.expected);
  }
  EXPECT_TRUE(StrToBool(U("ｔｒｕｅ")) == false);  // only A-Z are folded
}

// The default stands in for missing text only: "" gives it, while text that starts with something
// else, such as "x" or a space, gives 0. Full-width digits do not count as digits here. Only the
// signed parser accepts a minus, so "-0042" is -42 there and 0 in the other.
TEST(Numbers, IntegerParsersReadLeadingHalfWidthDigits) {
  struct Case {
    std::u16string text;
    std::int64_t def;
    std::int64_t intDef;  // StrToIntDef
    std::int64_t signedValue;  // StrToInt64Signed
  };
  // A negative number saturates by its digits first and takes the sign after that, so the lowest
  // result in the table is -kMax, not kMin.
  const Case cases[] = {
      {u"", 7, 7, 7},
      {u"x", 7, 0, 0},
      {u"7x", 0, 7, 7},
      {u"12ab", 5, 12, 12},
      {u" 12", 5, 0, 0},
      {U("００５"), 5, 0, 0},
      {u"-5", 3, 0, -5},
      {u"-0042", 5, 0, -42},
      {u"-", 5, 0, 5},  // nothing after the sign: the default, not negated
      {u"--3", 5, 0, 0},
      {u"-x", 5, 0, 0},
      // Digits beyond the 64-bit range saturate instead of overflowing.
      {u"9223372036854775807", 0, kMax, kMax},
      {u"9223372036854775808", 0, kMax, kMax},
      {u"99999999999999999999999", 0, kMax, kMax},
      {u"-99999999999999999999999", 0, 0, -kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " default " + std::to_string(c.def));
    EXPECT_EQ(StrToIntDef(c.text, c.def), c.intDef);
    EXPECT_EQ(StrToInt64Signed(c.text, c.def), c.signedValue);
  }
  EXPECT_EQ(StrToInt(u""), 0);
  EXPECT_EQ(StrToInt(u"42"), 42);
}

// LeadingNumber wants a digit at the very start, while the others skip ahead to the first run of
// digits. In "図１2a3" that run is "１2", mixed in width, and ends at the "a", so the value is 12 and
// the 3 is not joined on. With no digit at all, LeadingNumberValue gives -1 but ZenDigitsToInt
// gives 0.
TEST(Numbers, ReadsDigitsOfEitherWidth) {
  struct Case {
    std::u16string text;
    std::int64_t leading;  // LeadingNumber, -1 when not found
    std::u16string halfDigits;  // LeadingHalfWidthDigits
    std::u16string anyWidth;  // LeadingDigitsAnyWidth
    std::int64_t value;  // LeadingNumberValue
    std::int64_t zen;  // ZenDigitsToInt
  };
  const Case cases[] = {
      {U("１２番"), 12, u"12", U("１２"), 12, 12},
      {U("第１２"), -1, u"12", U("１２"), 12, 12},
      {U("【請求項１２】の"), -1, u"12", U("１２"), 12, 12},
      {U("図１2a3"), -1, u"12", U("１2"), 12, 12},
      {U("なし"), -1, u"", u"", -1, 0},
      {u"", -1, u"", u"", -1, 0},
      {u"007", 7, u"007", u"007", 7, 7},
      {U("99999999999999999999９"), kMax, u"999999999999999999999", U("99999999999999999999９"), kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    // Starts as true so that the rows without a number prove the call clears it.
    bool found = true;
    EXPECT_EQ(LeadingNumber(c.text, found), c.leading);
    // The -1 in the table can serve as the mark for "not found" because no row expects a negative
    // number.
    EXPECT_EQ(found, c.leading != -1);
    EXPECT_EQ(LeadingHalfWidthDigits(c.text), c.halfDigits);
    EXPECT_EQ(LeadingDigitsAnyWidth(c.text), c.anyWidth);
    EXPECT_EQ(ExtractDigits(c.text), c.anyWidth);
    EXPECT_EQ(LeadingNumberValue(c.text), c.value);
    EXPECT_EQ(ZenDigitsToInt(c.text), c.zen);
  }
}

// A number ends at its second point or at the first other character, so "14.0.7015" reads as 14.
// As with the integers, the default is for empty text, or for a lone minus in the signed parser,
// which returns it without negating it: "-" with default -1 gives -1.
TEST(Numbers, DoubleParsersReadFromTheStart) {
  struct Case {
    std::u16string text;
    double def;
    double unsignedValue;  // StrToDouble
    double signedValue;  // SignedStrToDouble
  };
  const Case cases[] = {
      {u"", -1, -1, -1},
      {u"12.5", -1, 12.5, 12.5},
      {u".5", -1, 0.5, 0.5},
      {u"12.", -1, 12, 12},
      // Former fault: the last of several points started the fraction, so
      // "1.2.3" read as 12.3 and a version 14.0.7015 as 140.7015.
      {u"1.2.3", -1, 1.2, 1.2},
      {u"14.0.7015", -1, 14, 14},
      {u"-1.2.3", -1, 0, -1.2},
      {u"2.5cm", -1, 2.5, 2.5},
      {u"abc", -1, 0, 0},
      {u"-2.5", -1, 0, -2.5},
      {u"-", -1, 0, -1},
      // A number equal to the default is still a number: it gets its sign.
      {u"-2.5", 2.5, 0, -2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " default " + std::to_string(c.def));
    EXPECT_DOUBLE_EQ(StrToDouble(c.text, c.def), c.unsignedValue);
    EXPECT_DOUBLE_EQ(SignedStrToDouble(c.text, c.def), c.signedValue);
  }
}

// The two tests differ on more than the sign: IsNumericText takes digits of either width and lets
// empty text pass, while IsIntegerText needs at least one digit and takes half-width ones only.
// One minus is allowed, and only when asked for.
TEST(Numbers, NumericTests) {
  struct Case {
    std::u16string text;
    bool numeric;  // IsNumericText
    bool integerWithMinus;  // IsIntegerText(text, true)
    bool integerPlain;  // IsIntegerText(text, false)
  };
  const Case cases[] = {
      {U("１2３"), true, false, false},
      {u"", true, false, false},
      {u"1.5", false, false, false},
      {u"-12", false, true, false},
      {u"12", true, true, true},
      {u"-", false, false, false},
      {u"--1", false, false, false},
      {u" 1", false, false, false},
      {U("１２"), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(IsNumericText(c.text), c.numeric);
    EXPECT_EQ(IsIntegerText(c.text, true), c.integerWithMinus);
    EXPECT_EQ(IsIntegerText(c.text, false), c.integerPlain);
  }
}

TEST(Numbers, IntegersToText) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(1234), u"1234");
  EXPECT_EQ(IntToStr(kMax), u"9223372036854775807");
  EXPECT_EQ(IntToStrSigned(-7), u"-7");
  EXPECT_EQ(IntToStrSigned(7), u"7");
  EXPECT_EQ(IntToStrSigned(kMin), u"-9223372036854775808");  // no overflow on negation
  EXPECT_EQ(IntToStr2(5), u"05");
  EXPECT_EQ(IntToStr2(12), u"12");
  // The width is a minimum: a longer number is kept whole and never cut.
  EXPECT_EQ(IntToStr2(123), u"123");
  EXPECT_EQ(IntToStr4(7), u"0007");
  EXPECT_EQ(IntToStr4(2024), u"2024");
  // The sign counts towards the width, so -7 at width 4 gets two zeros, placed after the minus.
  EXPECT_EQ(IntToStrPad(-7, 4), u"-007");
  EXPECT_EQ(IntToStrPad(3, 0), u"3");
  EXPECT_EQ(IntToZenStr(30), U("３０"));
}

}  // namespace
