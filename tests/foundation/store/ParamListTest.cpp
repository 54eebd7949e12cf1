// Tests of the packed parameter list and the menu-item list.
#include "foundation/store/ParamList.h"

#include <gtest/gtest.h>

#include "foundation/store/MenuItemList.h"
#include "StoreTestSupport.h"

namespace {

using store_test::S;

TEST(CParamList, BuildsAndLooksUpPackedText) {
  CParamList p;
  p.Clear();
  p.Add(u"Code", u"2001");
  p.AddNumber(u"FindIndex", 3);
  p.Add(u"Empty", u"");
  p.Add(u"Eq", u"a=b");
  p.Add(u"Code", u"9999");
  p.AddEntry(u"XCode=7");
  EXPECT_EQ(S(p.Text), "@||@Code=2001@||@FindIndex=3@||@Empty=@||@Eq=a=b@||@Code=9999@||@XCode=7@||@");

  const struct {
    const char16_t* key;
    const char* value;
    bool found;
  } cases[] = {
      {u"Code", "2001", true},     // the first value wins
      {u"FindIndex", "3", true},
      {u"Find", "", false},        // a prefix of a key is not the key
      {u"Empty", "", true},
      {u"Eq", "a=b", true},
      {u"code", "", false},        // case-sensitive
      {u"XCode", "7", true},
      {u"ode", "", false},         // nor is the tail of a longer key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.key));
    bool found = !c.found;
    EXPECT_EQ(S(p.GetValueSep(c.key, found)), c.value);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(S(p.GetValue(c.key)), c.value);
  }
}

TEST(CParamList, ListWithoutLeadingSeparatorMissesItsFirstKey) {
  CParamList p;
  p.Add(u"A", u"1");
  p.Add(u"B", u"2");
  bool found = true;
  EXPECT_EQ(S(p.GetValueSep(u"A", found)), "");
  EXPECT_FALSE(found);
  EXPECT_EQ(S(p.GetValue(u"B")), "2");
}

TEST(CParamList, OwnSeparatorAndValueCutAtIt) {
  CParamList p;
  p.Set(u"@^~\\#|^@");
  EXPECT_EQ(S(p.Text), "@^~\\#|^@");
  p.Add(u"k", u"v");
  EXPECT_EQ(S(p.Text), "@^~\\#|^@k=v@^~\\#|^@");
  EXPECT_EQ(S(p.GetValue(u"k")), "v");

  CParamList q;
  q.Text = u"@||@a=1@||@b=x";  // received text, last entry without separator
  EXPECT_EQ(S(q.GetValue(u"b")), "x");
}

TEST(MenuItemList, NumbersItemsInCreationOrder) {
  MenuItem fresh;
  EXPECT_EQ(fresh.MenuID, -1);
  EXPECT_TRUE(fresh.Enabled);
  EXPECT_FALSE(fresh.PopUp());
  EXPECT_FALSE(fresh.Checked());

  MenuItemList menu;
  EXPECT_EQ(menu.AddPopup(0, u"候補", true), 1);
  menu.AddItem(1, u"&A", u"HandleAfterSelect", u"@||@Code=1@||@", false, false);
  menu.AddItemFlagged(1, u"&B", u"MacroB", u"", true);
  ASSERT_EQ(menu.Count(), 3);

  const MenuItem pop = menu.GetAt(0);
  EXPECT_TRUE(pop.PopUp());
  EXPECT_TRUE(pop.BeginGroup());
  EXPECT_TRUE(pop.Enabled);
  EXPECT_EQ(pop.DependMenuID, 0);

  const MenuItem a = menu.GetAt(1);
  EXPECT_EQ(a.MenuID, 2);
  EXPECT_EQ(a.DependMenuID, 1);
  EXPECT_FALSE(a.Enabled);
  EXPECT_FALSE(a.PopUp());
  EXPECT_EQ(S(a.Parameter), "@||@Code=1@||@");

  const MenuItem b = menu.GetAt(2);
  EXPECT_EQ(b.MenuID, 3);
  EXPECT_TRUE(b.Enabled);
  EXPECT_TRUE(b.BeginGroup());
  EXPECT_FALSE(b.Checked());

  EXPECT_THROW((void)menu.GetAt(3), std::out_of_range);
  EXPECT_THROW((void)menu.GetAt(-1), std::out_of_range);
}

}  // namespace
