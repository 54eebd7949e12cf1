/*
 * Checks two small records. A match with its range and text goes into a list that copies on
 * insertion and throws on a bad index, and a triple of strings can be joined and compared. Each
 * test takes its objects through a run of changes, so later expectations rest on the earlier
 * calls.
 */
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/MatchRec.h"
#include "foundation/strings/MatchRecList.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::U;

namespace {

TEST(MatchRecList, HoldsCopiesWithCheckedAccess) {
  MatchRec rec;
  EXPECT_EQ(rec.Begin, 0);
  EXPECT_EQ(rec.End, 0);
  EXPECT_EQ(rec.Text, u"");
  rec.Set(4, 10, u"abc");

  MatchRecList list;
  list.Push(rec);
  rec.Set(-1, -1, u"");
  EXPECT_EQ(list.GetAt(0).Text, u"abc");  // the list kept its own copy
  // ItemAt gives write access to the stored element, so the next GetAt sees the change.
  list.ItemAt(0).End = 12;
  EXPECT_EQ(list.GetAt(0).End, 12);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_THROW((void)list.GetAt(1), std::out_of_range);
  EXPECT_THROW((void)list.ItemAt(-1), std::out_of_range);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(BstrTriple, JoinsNameAndNumeral) {
  BstrTriple triple;
  EXPECT_TRUE(triple.SameSecondAndThird());  // two empty parts
  triple.Set(U("回転軸"), u"12", u"12");
  EXPECT_EQ(triple.Concat(), U("回転軸12"));
  // Second and Third both hold 12 here, yet either join prints the numeral once.
  EXPECT_EQ(triple.Wrap(U("（")), U("回転軸（12"));
  EXPECT_TRUE(triple.SameSecondAndThird());
  triple.Third = u"12a";
  EXPECT_FALSE(triple.SameSecondAndThird());
  triple.Clear();
  EXPECT_EQ(triple.Concat(), u"");

  BstrTriplePair pair;
  EXPECT_EQ(pair.First.First + pair.Second.Third, u"");
}

}  // namespace
