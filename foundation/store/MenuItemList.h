// foundation/store/MenuItemList.h - a pop-up menu while the kernel builds it.
//
// The publisher sends the items one by one to the Result object, which
// serialises them into its menu string. Item k (0-based) of a list always has
// MenuID k + 1; a submenu's items name their pop-up item's MenuID as
// DependMenuID (0 at the top level).
//
// Example:
//   MenuItemList menu;
//   const auto sub = menu.AddPopup(0, u"候補", false);       // 1
//   menu.AddItemFlagged(sub, u"&A", u"HandleAfterSelect", p.Text, false);  // MenuID 2
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MenuItem {
 public:
  std::int64_t MenuID = -1;       ///< 1-based position in its list, given when added
  std::int64_t DependMenuID = 0;  ///< MenuID of the pop-up item holding this one; 0 at top level
  std::u16string Caption;         ///< text shown, access key marked with "&"
  std::u16string ToDo;            ///< "HandleAfterSelect" or the name of a template macro
  std::u16string Parameter;       ///< packed CParamList text handed back unchanged
  bool Enabled = true;            ///< the item can be chosen

  MenuItem() = default;

  [[nodiscard]] bool PopUp() const { return popUp_; }
  [[nodiscard]] bool BeginGroup() const { return beginGroup_; }
  [[nodiscard]] bool Checked() const { return checked_; }
  void SetPopUp(bool value) { popUp_ = value; }
  void SetBeginGroup(bool value) { beginGroup_ = value; }
  void SetChecked(bool value) { checked_ = value; }

 private:
  bool popUp_ = false;       ///< the item opens a submenu
  bool beginGroup_ = false;  ///< a separator line is drawn before the item
  bool checked_ = false;     ///< a check mark is shown
};

class MenuItemList {
 public:
  /// Appends a pop-up item (PopUp true, ToDo and Parameter empty, Enabled true,
  /// Checked false) and returns its MenuID (Count before appending + 1), which
  /// the caller passes as depend id of the submenu's items.
  std::int64_t AddPopup(std::int64_t dependId, std::u16string_view caption, bool beginGroup);

  /// Appends a plain item with MenuID Count + 1 and the given fields; PopUp and
  /// Checked false.
  void AddItem(std::int64_t dependId, std::u16string_view caption, std::u16string_view toDo,
               std::u16string_view parameter, bool beginGroup, bool enabled);

  /// AddItem with enabled true.
  void AddItemFlagged(std::int64_t dependId, std::u16string_view caption, std::u16string_view toDo,
                      std::u16string_view parameter, bool beginGroup);

  /// Copy of item `index` (0-based); throws std::out_of_range outside 0..Count()-1.
  [[nodiscard]] MenuItem GetAt(std::int64_t index) const;

  [[nodiscard]] std::int64_t Count() const { return static_cast<std::int64_t>(items_.size()); }

 private:
  std::vector<MenuItem> items_;
};
