/*
 * Parses a published menu string into a flat list of items and finds the one a user's choice
 * means. ParseMenu splits the string at the separators, has ParseItem check and convert each
 * piece, then derives the depths in a second pass. FindMenuEntry searches that list by id, then by
 * raw caption, then by the caption DisplayCaption yields.
 */
#include "host/vnword/MenuTree.h"

#include <array>
#include <limits>
#include <map>

namespace {

// The order is part of the format: ParseItem matches line n against key n and reads the values
// back by the same index.
constexpr std::array<std::u16string_view, 9> kKeys{
    u"MenuID=", u"DependMenuID=", u"PopUp=",   u"Caption=", u"ToDo=",
    u"Parameter=", u"Enabled=",   u"BeginGroup=", u"Checked="};

std::optional<int> ToInt(std::u16string_view s) {
  // Ten characters at most keep the sum far inside long long, so 9999999999 is computed correctly
  // and then refused by the range check below.
  if (s.empty() || s.size() > 10) return std::nullopt;
  long long value = 0;
  bool negative = false;
  std::size_t i = 0;
  if (s[0] == u'-') {
    negative = true;
    i = 1;
    if (s.size() == 1) return std::nullopt;
  }
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return std::nullopt;
    value = value * 10 + (s[i] - u'0');
  }
  if (negative) value = -value;
  // A menu id is a 32-bit number: a longer one is not an id, never a wrapped one.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<MenuEntry> ParseItem(std::u16string_view item, std::string& error) {
  std::array<std::u16string_view, 9> values;
  std::size_t pos = 0;
  for (std::size_t line = 0; line < kKeys.size(); ++line) {
    // The ninth line needs its CR too; without it the item counts as too short.
    const std::size_t cr = item.find(u'\r', pos);
    if (cr == std::u16string_view::npos) {
      error = "menu item with fewer than nine lines";
      return std::nullopt;
    }
    std::u16string_view text = item.substr(pos, cr - pos);
    if (text.substr(0, kKeys[line].size()) != kKeys[line]) {
      error = "menu item line " + std::to_string(line + 1) + " does not start with the expected key";
      return std::nullopt;
    }
    values[line] = text.substr(kKeys[line].size());
    pos = cr + 1;
  }
  if (pos != item.size()) {
    error = "menu item with text after its ninth line";
    return std::nullopt;
  }
  MenuEntry e;
  const auto id = ToInt(values[0]);
  const auto parent = ToInt(values[1]);
  if (!id || !parent) {
    error = "menu item with an id that is not a number";
    return std::nullopt;
  }
  e.menuId = *id;
  e.dependMenuId = *parent;
  // Only the exact text "1" sets a flag; an empty value or "True" leaves it false.
  e.popUp = values[2] == u"1";
  e.caption = values[3];
  e.toDo = values[4];
  e.parameter = values[5];
  e.enabled = values[6] == u"1";
  e.beginGroup = values[7] == u"1";
  e.checked = values[8] == u"1";
  return e;
}

}  // namespace

std::optional<std::vector<MenuEntry>> ParseMenu(std::u16string_view menuString,
                                                std::string& error) {
  std::vector<MenuEntry> items;
  if (menuString.empty()) return items;
  std::size_t pos = 0;
  while (true) {
    const std::size_t next = menuString.find(kMenuItemSeparator, pos);
    const std::u16string_view item =
        menuString.substr(pos, next == std::u16string_view::npos ? std::u16string_view::npos
                                                                  : next - pos);
    // One bad item fails the whole menu. A separator at the very end leaves an empty last item,
    // which is refused as well.
    auto entry = ParseItem(item, error);
    if (!entry) {
      error += " (item " + std::to_string(items.size() + 1) + ")";
      return std::nullopt;
    }
    items.push_back(std::move(*entry));
    if (next == std::u16string_view::npos) break;
    pos = next + kMenuItemSeparator.size();
  }
  // Depths come from a single pass in published order, so a parent must stand before its children:
  // an item listed ahead of its parent gets depth 0. When an id repeats, later children take the
  // depth of its latest holder.
  std::map<int, int> depthOf;
  for (MenuEntry& e : items) {
    const auto parent = depthOf.find(e.dependMenuId);
    e.depth = e.dependMenuId != 0 && parent != depthOf.end() ? parent->second + 1 : 0;
    depthOf[e.menuId] = e.depth;
  }
  return items;
}

std::u16string DisplayCaption(std::u16string_view caption) {
  const std::size_t suffix = caption.rfind(u"  (&");
  // The suffix is exactly six units, two spaces and "(&X)": in "Open  (&O)" it starts at 4 and the
  // length is 10, so "Open" remains.
  if (suffix != std::u16string_view::npos && caption.size() == suffix + 6 &&
      caption.back() == u')') {
    caption = caption.substr(0, suffix);
  }
  std::u16string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      // Skipping the second "&" keeps it from being read as an access key of its own: "A&&B" gives
      // "A&B", "&File" gives "File".
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

const MenuEntry* FindMenuEntry(const std::vector<MenuEntry>& menu, std::u16string_view choice) {
  // A number that matches no id falls through to the captions, so an item captioned "3" can still
  // be found. The pointer returned refers into menu and lasts only while that vector is unchanged.
  if (const auto id = ToInt(choice)) {
    for (const MenuEntry& e : menu) {
      if (e.menuId == *id) return &e;
    }
  }
  for (const MenuEntry& e : menu) {
    if (e.caption == choice) return &e;
  }
  for (const MenuEntry& e : menu) {
    if (DisplayCaption(e.caption) == choice) return &e;
  }
  return nullptr;
}
