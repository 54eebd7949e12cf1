// normaldrive/activation/CaretLine.h - the paragraph that holds the caret.
#pragma once

#include <string>
#include <string_view>

/// The part of `left` (the text before the caret) behind its last CR, all of
/// it when it has none, followed by the part of `right` (the text after the
/// caret) in front of its first CR.
[[nodiscard]] inline std::u16string CaretLine(std::u16string_view left, std::u16string_view right) {
  const std::size_t cr = left.rfind(u'\r');
  const std::u16string_view before = cr == std::u16string_view::npos ? left : left.substr(cr + 1);
  const std::size_t end = right.find(u'\r');
  return std::u16string(before) + std::u16string(right.substr(0, end));
}
