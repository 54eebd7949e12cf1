// tests/commands/search/MenuLines.h - the published menu string as readable lines, for the search tests.
#pragma once

#include <string>
#include <vector>

#include "comserver/com/MenuStringFormat.h"
#include "tests/support/TestText.h"

namespace search_test {

struct MenuLine {
  std::string id, parent, popUp, caption, toDo, parameter, enabled, beginGroup, checked;
};

/// The items of a MenuString in published order, each field as its text.
inline std::vector<MenuLine> ParseMenuLines(const std::u16string& menu) {
  std::vector<MenuLine> items;
  if (menu.empty()) return items;
  std::u16string rest = menu;
  for (;;) {
    const std::size_t cut = rest.find(kMenuStringSplit);
    const std::u16string item = rest.substr(0, cut);
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t cr; (cr = item.find(u'\r', at)) != std::u16string::npos; at = cr + 1) {
      const std::u16string line = item.substr(at, cr - at);
      fields.push_back(testing_text::S(line.substr(line.find(u'=') + 1)));
    }
    fields.resize(9);
    items.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7],
                     fields[8]});
    if (cut == std::u16string::npos) break;
    rest = rest.substr(cut + kMenuStringSplit.size());
  }
  return items;
}

/// One line per item: "id<parent caption", then " >" for a pop-up, " -" when
/// disabled and " |" when a group line stands before it.
inline std::vector<std::string> MenuOutline(const std::u16string& menu) {
  std::vector<std::string> lines;
  for (const MenuLine& m : ParseMenuLines(menu)) {
    std::string l = m.id + "<" + m.parent + " " + m.caption;
    if (m.popUp == "1") l += " >";
    if (m.enabled != "1") l += " -";
    if (m.beginGroup == "1") l += " |";
    lines.push_back(l);
  }
  return lines;
}

}  // namespace search_test
