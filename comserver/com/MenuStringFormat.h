// comserver/com/MenuStringFormat.h - the serialised pop-up menu carried by IResult.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"

/// Separator between two items of MenuString: backslash, ~, +, :, +, |, backslash.
inline constexpr std::u16string_view kMenuStringSplit = u"\\~+:+|\\";

/// One item as MenuStringAdd receives it.
struct MenuStringItem {
  std::int32_t MenuID = 0;
  std::int32_t DependMenuID = 0;
  VARIANT_BOOL PopUp = 0;
  std::u16string_view Caption, ToDo, Parameter;
  VARIANT_BOOL Enabled = 0, BeginGroup = 0, Checked = 0;
};

/// Appends `item` to `menu`: kMenuStringSplit first when `menu` is not empty,
/// then the nine lines "MenuID=", "DependMenuID=", "PopUp=", "Caption=",
/// "ToDo=", "Parameter=", "Enabled=", "BeginGroup=", "Checked=", each ended by
/// CR. A flag is "1" only for VARIANT_TRUE (-1), "0" for any other value.
/// Texts go through MenuSafeText, so no text can forge a line or an item.
/// Throws std::bad_alloc; `menu` is then unchanged.
void AppendMenuStringItem(std::u16string& menu, const MenuStringItem& item);

/// `text` with each CR replaced by a blank and each occurrence of
/// kMenuStringSplit broken by turning its first backslash into U+FF3C.
[[nodiscard]] std::u16string MenuSafeText(std::u16string_view text);
