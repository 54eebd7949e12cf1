// figures/records/ImageKinds.h - which image kinds take part, and the test of a file name against them.
#pragma once

#include <string_view>

/// A set of the four image kinds; jpg stands for .jpg and .jpeg.
struct ImageKinds {
  bool png = false, gif = false, bmp = false, jpg = false;

  /// Every kind: Includes is then the test of an image file name.
  [[nodiscard]] static constexpr ImageKinds All() { return ImageKinds{true, true, true, true}; }

  /// True when the name, with a-z lowered, ends with the extension of a kind
  /// of the set: ".png", ".gif", ".bmp", ".jpg" or ".jpeg" (a name as short
  /// as the extension or shorter is compared whole: ".png" is one, "png" not).
  [[nodiscard]] bool Includes(std::u16string_view fileName) const;
};
