// host/vnword/WordColours.h - Word's highlight colour indexes by name, as vnword prints them.
#pragma once

#include <string>

/// The name of a Word colour index, one word each: 1 black, 2 blue, 3
/// turquoise, 4 bright-green, 5 pink, 6 red, 7 yellow, 8 white, 9 dark-blue,
/// 10 teal, 11 green, 12 violet, 13 dark-red, 14 dark-yellow, 15 gray-50,
/// 16 gray-25; any other index as "colour N".
[[nodiscard]] std::string WordColourName(int index);
