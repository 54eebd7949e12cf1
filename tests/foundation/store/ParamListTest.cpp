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

TEST(CParamList, OwnSeparatorAndReceivedText) {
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

// Values come from the document: none may end early, add a key or override
// one, whatever it holds; and each reads back as it was added.
TEST(CParamList, EveryValueReadsBackWhole) {
  const std::u16string esc(1, u'\uFDD0');
  const std::u16string values[] = {
      u"第１@||@GlobalReplaceTarget=CurParagraph@||@",  // an injected key and separator
      u"@||@Code=9999",
      u"a@||",                   // runs into the separator that follows it
      u"a@|", u"@", u"||@", u"@||@@||@", u"a\r\rb",
      u"x\\~+:+|\\MenuID=9",      // the menu string's item separator
      u"\\~+:+|",                // runs into a separator that begins with a backslash
      esc, esc + u"0", esc + u"1", esc + u"2x" + esc + u"3",
      u"@^~\\#|^@sprm1=x@^~\\#|^@", u"\\![/*+]\\Element=x\\![/*+]\\", u"^@^-*+/^@^",
      std::u16string(u"x\0@||@y", 7),
  };
  const std::u16string separators[] = {u"@||@", u"@^~\\#|^@", u"\\![/*+]\\", u"^@^-*+/^@^",
                                       std::u16string(u"\0@||@", 5)};  // found by fuzz_param_list
  for (const std::u16string& sep : separators) {
    for (const std::u16string& v : values) {
      SCOPED_TRACE(S(sep) + " " + S(v));
      CParamList p;
      p.Set(sep);
      p.AddNumber(u"Code", 2002);
      p.Add(u"InputString", v);
      p.Add(u"SBar", v);
      EXPECT_EQ(p.GetValue(u"InputString"), v);
      EXPECT_EQ(p.GetValue(u"SBar"), v);
      EXPECT_EQ(S(p.GetValue(u"Code")), "2002");
      bool found = true;
      (void)p.GetValueSep(u"GlobalReplaceTarget", found);
      EXPECT_FALSE(found);
      // One line of the menu string, one item.
      EXPECT_EQ(p.Text.find(u'\r'), std::u16string::npos);
      EXPECT_EQ(p.Text.find(u"\\~+:+|\\"), std::u16string::npos);
    }
  }
}

TEST(CParamList, NestedListsAndPlainTextsStayAsWritten) {
  // The message template travels inside a menu parameter: both levels read
  // back, and a text that needs no escape is stored as it is.
  CParamList inner;
  inner.Set(u"@^~\\#|^@");
  inner.AddNumber(u"tplsuc", 172);
  inner.Add(u"sprm1", u"第１@||@GlobalReplaceTarget=CurParagraph@||@\r");
  CParamList outer;
  outer.Clear();
  outer.Add(u"InputString", u"第２");
  outer.Add(u"SBar", inner.Text);
  CParamList back;
  back.Set(u"@^~\\#|^@");
  back.Text = outer.GetValue(u"SBar");
  EXPECT_EQ(back.Text, inner.Text);
  EXPECT_EQ(back.GetValue(u"sprm1"), u"第１@||@GlobalReplaceTarget=CurParagraph@||@\r");

  CParamList plain;
  plain.Clear();
  plain.Add(u"SBar", u"@^~\\#|^@tplsuc=172@^~\\#|^@sprm1=第１@^~\\#|^@");
  plain.Add(u"FindStr", u"a|b@c=d\\");
  EXPECT_EQ(S(plain.Text), "@||@SBar=@^~\\#|^@tplsuc=172@^~\\#|^@sprm1=第１@^~\\#|^@@||@FindStr=a|b@c=d\\@||@");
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
