// tests/services/ranges/NumberRangesTest.cpp - the range-text grammar, expansion and bounds.
#include "services/ranges/NumberRanges.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Parses range texts into a NumberRangeList and checks the normalised text, the expanded numbers,
// the range flag and the bounds. Valid texts go into a new record each, while every invalid text
// meets a record already filled by a good parse, which has to survive. The last test reuses one
// record to show that a success replaces the old contents, and that a copy is independent of its
// source.
std::u16string Numbers(const NumberRangeList& r) { return r.Numbers.Join(); }

TEST(ParseNumberRanges, ExpandsAndNormalisesValidTexts) {
  // Min and Max are the smallest and largest value, not the first and last: 5,1 gives 1 and 5.
  // HasRange describes the normalised text, so 3,1-2,3 has none once 1-2 has become 1,2. A null
  // numbers column skips the comparison of a long list.
  struct Case {
    const char* input;
    const char* text;
    const char* numbers;
    bool hasRange;
    int64_t min, max;
  } cases[] = {
      {"1-3,5,9", "1-3,5,9", "1,2,3,5,9", true, 1, 9},
      {"4-5", "4,5", "4,5", false, 4, 5},  // two consecutive numbers never stay a range
      {"4-6", "4-6", "4,5,6", true, 4, 6},
      {"3,1-2,3", "3,1,2,3", "3,1,2,3", false, 1, 3},
      {"7", "7", "7", false, 7, 7},
      {"2-4,10-12", "2-4,10-12", "2,3,4,10,11,12", true, 2, 12},
      {"5,1", "5,1", "5,1", false, 1, 5},        // text order kept
      {"1-3,2", "1-3,2", "1,2,3,2", true, 1, 3},  // duplicates kept
      {"999999999999999999", "999999999999999999", "999999999999999999", false,
       999999999999999999, 999999999999999999},  // 18 digits fit
      {"1-10000", "1-10000", nullptr, true, 1, 10000},  // exactly the bound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    NumberRangeList r;
    ASSERT_TRUE(ParseNumberRanges(r, U(c.input)));
    EXPECT_EQ(S(r.Text), std::string(c.text));
    if (c.numbers) {
      EXPECT_EQ(S(Numbers(r)), std::string(c.numbers));
    }
    EXPECT_EQ(r.HasRange, c.hasRange);
    EXPECT_EQ(r.Min, c.min);
    EXPECT_EQ(r.Max, c.max);
  }
}

TEST(ParseNumberRanges, RejectsInvalidTextsAndKeepsTheRecord) {
  // The bound is on the count of numbers: 1-5000 names 5000 and 6000-11000 names 5001, together
  // 10001, one more than the 1-10000 accepted above.
  const char* invalid[] = {
      "", " 1", "1 ", "1, 2", ",1", "1,", "1,,2", "１", "1、2", "1，2", "1－2",
      "0", "01", "1-02", "1-2-3", "1--2", "3-3", "5-2", "a", "-1",
      "1\n2", "1\r2",                // a line break is no separator
      "1-999999999",                 // would name a billion numbers
      "1-5000,6000-11000",           // the bound counts across items
      "1234567890123456789",         // 19 digits would overflow
      "1-1234567890123456789",
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(S(U(text)));
    NumberRangeList r;
    // 8-10 moves every field away from its initial value, so both a partial write and a clearing
    // by the failed parse would show.
    ASSERT_TRUE(ParseNumberRanges(r, U("8-10")));
    EXPECT_FALSE(ParseNumberRanges(r, U(text)));
    EXPECT_EQ(S(r.Text), std::string("8-10"));
    EXPECT_EQ(S(Numbers(r)), std::string("8,9,10"));
    EXPECT_TRUE(r.HasRange);
    EXPECT_EQ(r.Min, 8);
    EXPECT_EQ(r.Max, 10);
  }
}

TEST(ParseNumberRanges, SuccessReplacesEveryField) {
  NumberRangeList r;
  EXPECT_EQ(r.Min, -1);
  EXPECT_EQ(r.Max, -1);
  ASSERT_TRUE(ParseNumberRanges(r, U("1-9")));
  // The second text is the smaller one on purpose of the check: nine numbers must shrink to two
  // and HasRange must fall back from true to false.
  ASSERT_TRUE(ParseNumberRanges(r, U("4-5")));
  EXPECT_EQ(S(r.Text), std::string("4,5"));
  EXPECT_EQ(S(Numbers(r)), std::string("4,5"));
  EXPECT_FALSE(r.HasRange);
  EXPECT_EQ(r.Min, 4);

  // The copy is taken before Clear, so its two numbers, 4 and 5, must outlast the emptying of the
  // source.
  NumberRangeList copy = r;
  r.Clear();
  EXPECT_EQ(copy.Numbers.Count(), 2);  // a copy owns its own list
  EXPECT_EQ(r.Numbers.Count(), 0);
  EXPECT_EQ(r.Max, -1);
}

}  // namespace
