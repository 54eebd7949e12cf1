// commands/search/HitItems.h - what a search hit shows in a menu and how picking it moves the caret.
//
// String search and quick jump list hits as menu items: the caption shows a
// short text from the hit on (the hit label) and the parameter asks action
// code 2023 to move the caret from where it stood at the search to the hit
// (the jump parameter). All positions are UTF-16 code units, as the caret
// moves; a hit item leads to its hit only while the caret and the text before
// the hit are unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The label of the hit at code unit `hit` of `whole`:
///   the 31 code units from the hit on (fewer at the end of the text);
///   when they hold a CR, the part before the first CR (empty when the hit
///   begins with it); otherwise their first 30 code units followed by
///   "・・・" (also when the text ends earlier);
///   then every space (U+0020) and every ideographic space (U+3000) removed.
/// A cut that would leave half of a surrogate pair at the end drops that
/// half. A hit outside the text gives "・・・".
[[nodiscard]] std::u16string HitLabel(std::u16string_view whole, std::int64_t hit);

/// The parameter of a hit item, a CParamList "@||@Code=2023@||@Minus=…@||@SelectionMove=…@||@":
/// Minus "True" and SelectionMove caret − hit when the hit lies before the
/// caret, else Minus "False" and SelectionMove hit − caret (0 at the caret).
/// `caret` is the caret's code-unit index in the whole text (the length of
/// the text before the caret).
[[nodiscard]] std::u16string JumpParameter(std::int64_t caret, std::int64_t hit);
