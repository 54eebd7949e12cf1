// normaldrive/search/LastLineBeforeCaret.h - the paragraph in front of the caret.
#pragma once

#include <string>
#include <string_view>

/// The part of `text` behind its last CR (U+000D): the whole text when it
/// holds none, "" when it ends with one. The drives run the element-name
/// engine on this part of the text before the caret.
[[nodiscard]] std::u16string LastLineBeforeCaret(std::u16string_view text);
