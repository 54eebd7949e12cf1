// fuzz/MenuStringFuzz.cpp - the Word side's parser of the published menu string.
//
// Fields: 0 the MenuString as a call left it, 1 a user's choice (a MenuID or
// a caption). Parses the menu, shows every caption and looks every item up
// again by its id and by its caption.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/vnword/MenuTree.h"

namespace {

std::u16string Decimal(int n) {
  std::u16string s;
  for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  std::string error;
  const auto menu = ParseMenu(in.Text(0), error);
  if (!menu) {
    fuzzing::Check(!error.empty(), "a menu string that fails to parse says why");
    return 0;
  }
  for (std::size_t i = 0; i < menu->size(); ++i) {
    const MenuEntry& e = (*menu)[i];
    fuzzing::Check(e.depth >= 0 && static_cast<std::size_t>(e.depth) <= i,
                   "an item lies at most one level below an item published before it");
    (void)DisplayCaption(e.caption);
    const MenuEntry* byCaption = FindMenuEntry(*menu, e.caption);
    fuzzing::Check(byCaption != nullptr, "every item can be chosen by its caption");
    const MenuEntry* byId = FindMenuEntry(*menu, Decimal(e.menuId));
    fuzzing::Check(byId != nullptr && byId->menuId == e.menuId, "every item can be chosen by its id");
  }
  (void)FindMenuEntry(*menu, in.Text(1));
  return 0;
}
