// tests/normaldrive/choices/MenuText.h - expected menu strings written out item by item.
#pragma once

#include <string>

/// One menu item as the Word side reads it from MenuString: nine CR-ended
/// fields, flags as "1"/"0".
inline std::u16string MenuItemText(int id, int depend, bool popUp, const std::u16string& caption,
                                   const std::u16string& toDo, const std::u16string& parameter,
                                   bool enabled, bool beginGroup) {
  auto flag = [](bool b) { return std::u16string(b ? u"1" : u"0"); };
  auto num = [](int n) {
    std::u16string s;
    for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
    return s;
  };
  return u"MenuID=" + num(id) + u"\rDependMenuID=" + num(depend) + u"\rPopUp=" + flag(popUp) +
         u"\rCaption=" + caption + u"\rToDo=" + toDo + u"\rParameter=" + parameter +
         u"\rEnabled=" + flag(enabled) + u"\rBeginGroup=" + flag(beginGroup) + u"\rChecked=0\r";
}

/// Items joined by the item separator.
inline std::u16string JoinMenu(const std::initializer_list<std::u16string>& items) {
  std::u16string out;
  for (const auto& i : items) {
    if (!out.empty()) out += u"\\~+:+|\\";
    out += i;
  }
  return out;
}
