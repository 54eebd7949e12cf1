// kernel/frame/MenuPublishing.h - handing pop-up menus to the Word side.
//
// Every menu is built in a MenuItemList and published into the Result
// object's menu string; the Word side shows it after the call and sends the
// picked item's Parameter back through Varnoke_HandleAfterSelect (ToDo
// "HandleAfterSelect") or runs the template macro that ToDo names.
//
// Numbered lists (drive choices, search hits, last choices) mark item n with
// an access key and start a group where the user asked for one:
//
//   for (std::int64_t n = 1; n <= count; ++n)
//     menu.AddItemFlagged(sub, caption + MenuAccessKeySuffix(k, n), u"HandleAfterSelect",
//                         param, IsVariantTrue(IsMenuGroupStart(k, n)));
//   PublishMenu(k, menu);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"

class KernelApi;
class MenuItemList;

/// Empties the Result object's menu string (MenuStringReset), then appends the
/// items in list order (MenuStringAdd), flags as -1 when set and 0 otherwise.
/// A publication always replaces the previous menu; an empty list leaves the
/// menu string empty.
void PublishMenu(KernelApi& k, const MenuItemList& items);

/// `text` as a caption shows it as written: every "&" doubled, so that a text
/// from the document or typed by the user marks no access key. Built captions
/// put it in front of their own access-key suffix:
///   MenuLabel(u"R&D") + MenuAccessKeySuffix(k, 1) == u"R&&D  (&J)".
[[nodiscard]] std::u16string MenuLabel(std::u16string_view text);

/// "  (&" + the n-th character (1-based) of `keys` + ")"; the empty text when
/// n < 1 or `keys` has fewer than n characters.
[[nodiscard]] std::u16string AccessKeySuffix(std::u16string_view keys, std::int64_t n);

/// AccessKeySuffix("1234567890", n).
[[nodiscard]] std::u16string DigitAccessKeySuffix(std::int64_t n);

/// AccessKeySuffix of the setting Option\Accesskey (default "JKL;UI7890"),
/// read from the settings file at each call.
[[nodiscard]] std::u16string MenuAccessKeySuffix(KernelApi& k, std::int64_t n);

/// VARIANT_TRUE when n is one of the comma-separated positions of the setting
/// Option\BeginGroup (default "1,5,7,11"), read at each call; blanks are not
/// trimmed ("1, 5" lists 1 only). VARIANT_FALSE otherwise.
[[nodiscard]] VARIANT_BOOL IsMenuGroupStart(KernelApi& k, std::int64_t n);

/// Option\Accesskey and Option\BeginGroup read once, for a menu of many
/// numbered items: the answers of MenuAccessKeySuffix and IsMenuGroupStart
/// without reading the settings file for every item. A value: it keeps what
/// was read when it was made.
class MenuNumbering {
 public:
  explicit MenuNumbering(KernelApi& k);
  /// As MenuAccessKeySuffix(k, n).
  [[nodiscard]] std::u16string AccessKeySuffix(std::int64_t n) const;
  /// As IsMenuGroupStart(k, n), as a bool.
  [[nodiscard]] bool IsGroupStart(std::int64_t n) const;

 private:
  std::u16string keys_;
  std::u16string groups_;
};
