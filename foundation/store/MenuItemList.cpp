/*
 * Builds a menu as a flat list in which nesting is expressed by numbers: each appended item is
 * numbered from the list length and carries the number of the item it hangs under. A pop-up item
 * is appended first, and the number it returns is passed on with its children. Items are never
 * removed or reordered here, so a number once given stays valid.
 */
#include "foundation/store/MenuItemList.h"

#include <stdexcept>

std::int64_t MenuItemList::AddPopup(std::int64_t dependId, std::u16string_view caption,
                                    bool beginGroup) {
  MenuItem item;
  // Counted before push_back: the first item gets 0 + 1 = 1.
  item.MenuID = Count() + 1;
  item.DependMenuID = dependId;
  item.Caption.assign(caption);
  item.SetPopUp(true);
  item.SetBeginGroup(beginGroup);
  items_.push_back(std::move(item));
  return items_.back().MenuID;
}

void MenuItemList::AddItem(std::int64_t dependId, std::u16string_view caption,
                           std::u16string_view toDo, std::u16string_view parameter,
                           bool beginGroup, bool enabled) {
  MenuItem item;
  item.MenuID = Count() + 1;
  item.DependMenuID = dependId;
  item.Caption.assign(caption);
  item.ToDo.assign(toDo);
  item.Parameter.assign(parameter);
  item.Enabled = enabled;
  item.SetBeginGroup(beginGroup);
  items_.push_back(std::move(item));
}

void MenuItemList::AddItemFlagged(std::int64_t dependId, std::u16string_view caption,
                                  std::u16string_view toDo, std::u16string_view parameter,
                                  bool beginGroup) {
  AddItem(dependId, caption, toDo, parameter, beginGroup, true);
}

MenuItem MenuItemList::GetAt(std::int64_t index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("MenuItemList index out of range");
  return items_[static_cast<std::size_t>(index)];
}
