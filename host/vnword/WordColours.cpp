// host/vnword/WordColours.cpp - Word's highlight colour indexes by name.
#include "host/vnword/WordColours.h"

#include <array>
#include <string_view>

// Looks the index up in a table whose position 0 is an empty filler, so numbering from 1 needs no
// offset; 0, negatives and 17 upwards give "colour N".
std::string WordColourName(int index) {
  static constexpr std::array<std::string_view, 17> kNames = {
      "",     "black", "blue",  "turquoise", "bright-green", "pink",     "red",         "yellow", "white",
      "dark-blue", "teal", "green", "violet", "dark-red",     "dark-yellow", "gray-50", "gray-25"};
  if (index >= 1 && index < static_cast<int>(kNames.size())) return std::string(kNames[static_cast<std::size_t>(index)]);
  return "colour " + std::to_string(index);
}
