// tests/host/MenuTreeIdTest.cpp - menu ids beyond 32 bits: found by fuzzing the
// menu string (an id of ten digits wrapped to a negative number, so the item
// could no longer be chosen by the id it was read with).
#include "host/vnword/MenuTree.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::U;

namespace {

std::u16string Item(const char* id, const char* parent) {
  return U(std::string("MenuID=") + id + "\rDependMenuID=" + parent +
           "\rPopUp=0\rCaption=制御部１０\rToDo=HandleAfterSelect\rParameter=\rEnabled=1\r"
           "BeginGroup=0\rChecked=0\r");
}

TEST(MenuTree, IdsOutsideThirtyTwoBitsAreNotNumbers) {
  const struct {
    const char* id;
    const char* parent;
    bool parses;
    int menuId;
  } cases[] = {
      {"2147483647", "0", true, 2147483647},
      {"2202222225", "0", false, 0},   // the fuzzer's input: once read as -2092745071
      {"4294967295", "0", false, 0},
      {"7", "2147483648", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::string error;
    const auto menu = ParseMenu(Item(c.id, c.parent), error);
    ASSERT_EQ(menu.has_value(), c.parses) << error;
    if (c.parses) {
      EXPECT_EQ((*menu)[0].menuId, c.menuId);
      EXPECT_EQ(FindMenuEntry(*menu, U(c.id)), &(*menu)[0]);
    } else {
      EXPECT_EQ(error, "menu item with an id that is not a number (item 1)");
    }
  }
}

}  // namespace
