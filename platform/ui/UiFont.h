// platform/ui/UiFont.h - fonts and the fixed, deterministic text metric.
//
// There is no rasteriser here. Every font measures its characters by one
// rule, so that layout code (wrapping, narrowing, line pitch) gives the same
// pixels on every machine and tests can compute expectations by hand:
//   - the cell height is the font's height in pixels;
//   - a half-width character (U+0000-U+00FF and the half-width forms
//     U+FF61-U+FF9F) is height / 2 pixels wide (integer division);
//   - every other code unit is `height` pixels wide (a surrogate pair counts
//     as one full-width character: the low surrogate has width 0).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A logical font as CreateFont would receive it. A value type: a control
/// keeps its own copy, so a font always lives as long as the control using it.
struct UiFont {
  std::u16string face = u"Yu Gothic UI";
  int height = 12;    ///< cell height in pixels (>= 1 when measured)
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 128;  ///< SHIFTJIS_CHARSET
  int quality = 2;    ///< PROOF_QUALITY
  int pitchAndFamily = 0x31;  ///< FIXED_PITCH | FF_MODERN
  friend bool operator==(const UiFont&, const UiFont&) = default;
};

/// Width in pixels of one code unit in a font of `height` pixels.
[[nodiscard]] int CharWidth(char16_t c, int height);

/// Width in pixels of a text on one line (no wrapping, CR and LF count 0).
[[nodiscard]] int TextWidth(std::u16string_view text, int height);

/// The visual lines of a multi-line edit of `width` pixels showing `text`
/// in a font of `height` pixels, as the edit control breaks them:
///   - the text is cut at every CR LF (a lone CR or LF also breaks);
///   - a paragraph wider than `width` breaks after the last blank that still
///     fits, else before the first character that does not fit; each visual
///     line holds at least one character;
///   - a text ending in a line break has an empty last line; "" is one line.
/// Lines are returned without their line-break characters.
[[nodiscard]] std::vector<std::u16string> WrapLines(std::u16string_view text, int width,
                                                    int height);

}  // namespace platform
