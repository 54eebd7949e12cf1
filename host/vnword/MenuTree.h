// host/vnword/MenuTree.h - the pop-up menu that a call publishes in MenuString.
//
// MenuString holds items separated by "\~+:+|\"; each item is nine lines,
// each ended by CR: MenuID=, DependMenuID=, PopUp=, Caption=, ToDo=,
// Parameter=, Enabled=, BeginGroup=, Checked=. ParseMenu turns it into items
// in published order with their depth in the tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MenuEntry {
  int menuId = 0;
  int dependMenuId = 0;  // parent pop-up, 0 at the top level
  bool popUp = false;
  std::u16string caption;  // as published, "&" access keys included
  std::u16string toDo;     // "HandleAfterSelect" or a template macro name
  std::u16string parameter;
  bool enabled = true;
  bool beginGroup = false;
  bool checked = false;
  int depth = 0;  // 0 at the top level; an item whose parent is unknown counts as top level
};

/// The separator between two items of MenuString.
inline constexpr std::u16string_view kMenuItemSeparator = u"\\~+:+|\\";

/// Items of menuString in published order; an empty string gives no item.
/// Fails (nullopt, with a message in error) when an item does not have the
/// nine lines in their order, or an id is not a decimal number that fits in
/// an int.
[[nodiscard]] std::optional<std::vector<MenuEntry>> ParseMenu(std::u16string_view menuString,
                                                              std::string& error);

/// The caption as a user reads it: "&&" becomes "&", a single "&" is dropped
/// and a trailing access-key suffix "  (&X)" is removed.
[[nodiscard]] std::u16string DisplayCaption(std::u16string_view caption);

/// The item the user means by choice: a decimal MenuID, else an item whose
/// caption or display caption equals choice. nullptr when none matches.
[[nodiscard]] const MenuEntry* FindMenuEntry(const std::vector<MenuEntry>& menu,
                                             std::u16string_view choice);
