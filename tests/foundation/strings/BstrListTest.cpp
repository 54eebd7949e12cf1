/*
 * Checks a list of UTF-16 strings: how text is split into elements and joined again, how elements
 * are searched and compared, and how they are reached by index. The tests build their lists mostly
 * by splitting, so the rule that an empty piece after the last separator is dropped shapes the
 * later ones too. Results are compared either element by element or as joined text.
 */
#include "foundation/strings/BstrList.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Compares by element, since joined text would not show where one element ends and the next
// begins.
std::vector<std::u16string> Items(const BstrList& list) {
  std::vector<std::u16string> items;
  for (std::int64_t i = 0; i < list.Count(); ++i) items.push_back(list.GetAt(i));
  return items;
}

// Only one empty piece at the end is dropped: "," gives one empty element and ",," gives two.
// Empty text gives no element, and an empty separator leaves the text whole.
TEST(BstrList, SplitKeepsInnerEmptiesButNoTrailingOne) {
  using V = std::vector<std::u16string>;
  struct Case {
    std::u16string text, sep;
    V expected;
  };
  const Case cases[] = {
      {u"a,,b", u",", V{u"a", u"", u"b"}},
      {u",a", u",", V{u"", u"a"}},
      {u"a,", u",", V{u"a"}},
      {u",", u",", V{u""}},
      {u",,", u",", V{u"", u""}},
      {u"", u",", V{}},
      {u"abc", u"", V{u"abc"}},
      {u"abc", u";", V{u"abc"}},
      {u"a@||@b", u"@||@", V{u"a", u"b"}},
      {u"a@||@b@||@", u"@||@", V{u"a", u"b"}},
      {U("要素1、要素2"), U("、"), V{U("要素1"), U("要素2")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " at " + S(c.sep));
    EXPECT_EQ(Items(BstrList(c.text, c.sep)), c.expected);
  }
}

TEST(BstrList, SplitAppendsBehindExistingElements) {
  BstrList list;
  list.Add(u"x");
  list.Split(u"a,b", u",");
  EXPECT_EQ(Items(list), (std::vector<std::u16string>{u"x", u"a", u"b"}));
}

TEST(BstrList, JoinPutsSeparatorsBetweenElementsOnly) {
  EXPECT_EQ(BstrList(u"a,,b", u",").Join(u","), u"a,,b");
  EXPECT_EQ(BstrList().Join(u","), u"");
  EXPECT_EQ(BstrList(u"a,b,c", u",").Join(u""), u"abc");
  BstrList one;
  one.Add(u"");
  EXPECT_EQ(one.Join(u","), u"");
}

TEST(BstrList, SearchesAreExact) {
  // The trailing comma adds no element, so the list has three and the search for empty text below
  // finds nothing. Of the two equal elements the first index is returned.
  BstrList list(u"abc,ABC,abc,", u",");
  EXPECT_EQ(list.IndexOf(u"abc"), 0);
  EXPECT_EQ(list.IndexOf(u"ABC"), 1);
  EXPECT_EQ(list.IndexOf(u"Abc"), -1);
  EXPECT_EQ(list.IndexOf(u""), -1);
  EXPECT_TRUE(list.Contains(u"ABC"));
  EXPECT_FALSE(list.Contains(U("ａｂｃ")));
  EXPECT_TRUE(list.AnyContains(u"bc"));
  EXPECT_FALSE(list.AnyContains(u"abcd"));

  BstrList one(u"x", u",");
  // Empty text is part of any element, but an empty list has no element to contain it.
  EXPECT_TRUE(one.AnyContains(u""));
  EXPECT_FALSE(BstrList().AnyContains(u""));
}

TEST(BstrList, CommonPrefixAndSuffix) {
  struct Case {
    std::u16string items;  // joined with "|"
    std::u16string prefix, suffix;
  };
  const Case cases[] = {
      {u"abc|abd", u"ab", u""},
      {u"ab|abc", u"ab", u""},
      {u"abc|xyz", u"", u""},
      {u"abc", u"", u""},  // fewer than two elements
      {u"xab|yab", u"", u"ab"},
      {u"abc|abc|abc", u"abc", u"abc"},
      {u"abc|abc|", u"", u""},
      {U("請求項1|請求項2"), U("請求項"), u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.items));
    BstrList list;
    list.Split(c.items, u"|");
    // Split drops the empty piece at the end, so it is added by hand; without it "abc|abc|" would
    // be two equal elements with the prefix "abc". Reading back() needs a case text that is not
    // empty.
    if (c.items.back() == u'|') list.Add(u"");
    EXPECT_EQ(list.CommonPrefix(), c.prefix);
    EXPECT_EQ(list.CommonSuffix(), c.suffix);
  }
  EXPECT_EQ(BstrList().CommonPrefix(), u"");
}

TEST(BstrList, IndexedAccessIsCheckedAndLeavesTheListAlone) {
  BstrList list(u"a,b,c", u",");
  list.SetAt(1, u"B");
  // ItemAt gives access to the stored element, so appending here changes the list itself.
  list.ItemAt(2) += u"!";
  EXPECT_EQ(list.Join(u","), u"a,B,c!");
  list.RemoveAt(0);
  EXPECT_EQ(list.Join(u","), u"B,c!");

  // Two elements are left, so 2 is the first index past the end. A refused call must throw before
  // it changes anything, as the join in the loop checks.
  for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{100}}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW((void)list.GetAt(bad), std::out_of_range);
    EXPECT_THROW((void)list.ItemAt(bad), std::out_of_range);
    EXPECT_THROW(list.SetAt(bad, u"x"), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(bad), std::out_of_range);
    EXPECT_EQ(list.Join(u","), u"B,c!");
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
}

}  // namespace
