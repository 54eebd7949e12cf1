/*
 * Checks a list of 64-bit integers: its smallest and largest value, its comma-joined text, its
 * search, and its checked access by index.
 */
#include "foundation/strings/Int64List.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(Int64List, MinMaxAndJoin) {
  Int64List list;
  // An empty list answers -1 for both, which a list holding just -1 would do as well; Count tells
  // them apart.
  EXPECT_EQ(list.Max(), -1);
  EXPECT_EQ(list.Min(), -1);
  EXPECT_EQ(list.Join(), u"");
  EXPECT_FALSE(list.Contains(0));

  for (std::int64_t v : {1, 2, 30}) list.Push(v);
  EXPECT_EQ(list.Join(), u"1,2,30");
  EXPECT_EQ(list.Max(), 30);
  EXPECT_EQ(list.Min(), 1);
  EXPECT_TRUE(list.Contains(2));
  EXPECT_FALSE(list.Contains(3));

  list.Push(-5);
  EXPECT_EQ(list.Min(), -5);
  EXPECT_EQ(list.Join(), u"1,2,30,-5");
}

TEST(Int64List, IndexedAccessIsChecked) {
  Int64List list;
  list.Push(4);
  list.SetAt(0, 9);
  EXPECT_EQ(list.At(0), 9);
  EXPECT_THROW((void)list.At(1), std::out_of_range);
  EXPECT_THROW((void)list.At(-1), std::out_of_range);
  // Setting at the index just past the end throws and does not append, so the count stays 1.
  EXPECT_THROW(list.SetAt(1, 0), std::out_of_range);
  EXPECT_EQ(list.Count(), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW((void)list.At(0), std::out_of_range);
}

}  // namespace
