// platform/ui/DecimalText.h - an integer as the decimal digits a message or transcript line shows.
#pragma once

#include <concepts>
#include <string>

namespace platform {

/// `n` in decimal ("-12", "28717"), as UTF-16.
template <std::integral T>
[[nodiscard]] std::u16string DecimalText(T n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

}  // namespace platform
