// tests/host/MenuTreeTest.cpp - reading the published menu and choosing from it.
#include "host/vnword/MenuTree.h"

#include <gtest/gtest.h>

namespace {

// Builds one well-formed item, its lines in the order ParseMenu accepts. The id and parent must be
// 0 to 9, since each is written as a single character: 3 gives "3", but 10 would give ":".
std::u16string Item(int id, int parent, bool popUp, std::u16string caption,
                    std::u16string param = u"@||@Code=1008@||@", bool enabled = true) {
  return u"MenuID=" + std::u16string(1, u'0' + id) + u"\rDependMenuID=" +
         std::u16string(1, u'0' + parent) + u"\rPopUp=" + (popUp ? u"1" : u"0") +
         u"\rCaption=" + caption + u"\rToDo=HandleAfterSelect\rParameter=" + param +
         u"\rEnabled=" + (enabled ? u"1" : u"0") + u"\rBeginGroup=0\rChecked=0\r";
}

TEST(MenuTree, ParsesItemsWithTheirDepth) {
  const std::u16string sep(kMenuItemSeparator);
  // The second item names id 1 as its parent, which puts it at depth 1. Separators stand between
  // items only; a trailing one is rejected.
  const std::u16string menu = Item(1, 0, true, u"Sub(&S)") + sep + Item(2, 1, false, u"A  (&J)") +
                              sep + Item(3, 0, false, u"B&&C", u"x=y", false);
  std::string error;
  auto items = ParseMenu(menu, error);
  ASSERT_TRUE(items) << error;
  ASSERT_EQ(items->size(), 3u);
  EXPECT_TRUE((*items)[0].popUp);
  EXPECT_EQ((*items)[1].depth, 1);
  EXPECT_EQ((*items)[1].parameter, u"@||@Code=1008@||@");
  EXPECT_FALSE((*items)[2].enabled);

  // An item is found by its id, its full caption, or the caption without its key mark: "A" finds
  // "A  (&J)" and "Sub(S)" finds "Sub(&S)". A doubled ampersand counts as one, so "B&C" finds
  // "B&&C".
  struct Pick {
    std::u16string choice;
    int id;  // 0: none
  } picks[] = {{u"2", 2}, {u"A  (&J)", 2}, {u"A", 2}, {u"B&C", 3}, {u"Sub(S)", 1}, {u"Z", 0}};
  for (const Pick& p : picks) {
    const MenuEntry* e = FindMenuEntry(*items, p.choice);
    // No item here has id 0, so 0 can stand for a null result.
    EXPECT_EQ(e ? e->menuId : 0, p.id);
  }
}

TEST(MenuTree, RejectsDamagedMenus) {
  const std::u16string good = Item(1, 0, false, u"A");
  // Each menu is the good item with one thing changed. The out-of-order case overwrites the MenuID
  // line, so DependMenuID comes where the id is due.
  struct Case {
    const char* name;
    std::u16string menu;
  } cases[] = {
      {"line missing", good.substr(0, good.rfind(u"Checked"))},
      {"lines out of order", u"DependMenuID=0\r" + good.substr(good.find(u'\r') + 1)},
      {"id not a number", u"MenuID=x" + good.substr(good.find(u'\r'))},
      {"text after the last line", good + u"extra"},
      {"empty item after a separator", good + std::u16string(kMenuItemSeparator)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseMenu(c.menu, error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // An empty string is not damage: it parses to a menu without items.
  EXPECT_TRUE(ParseMenu(u"", error)->empty());
}

}  // namespace
