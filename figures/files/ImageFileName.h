// figures/files/ImageFileName.h - what one image file name says: image or not, its number, its header.
//
//   IsImageFileName(u"FIG1.PNG") == true;
//   FileNameNumber n = NumberFromFileName(u"12A");   // n.Number "12A", n.SortKey "00012A"
//   MakeFigHeader(1, u"12A", u"fig12A.png", u"fig12A") == u"【図１２Ａ】";
//
// Pure functions of their texts; no state, nothing shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// True when the name, with a-z lowered, ends with ".png", ".gif", ".bmp",
/// ".jpg" or ".jpeg"; a name as short as the extension or shorter is compared
/// whole (".png" is an image name, "png" is not).
[[nodiscard]] bool IsImageFileName(std::u16string_view name);

/// The smallest width of the digit part of a sort key.
inline constexpr std::size_t kSortKeyMinWidth = 5;

/// What NumberFromFileName reads from a middle part.
struct FileNameNumber {
  /// The last run of digits without its leading zeros ("0" for zeros only),
  /// half-width; empty when the text holds no digit.
  std::u16string Digits;
  /// The letter suffix after the run: ".B", "(E)", "-D" or "A"; empty when
  /// what follows the run does not begin with one (a lower-case letter is no
  /// suffix).
  std::u16string Suffix;
  /// Digits + Suffix.
  std::u16string Number;
  /// SortKeyOf(Digits, Suffix, kSortKeyMinWidth).
  std::u16string SortKey;
};

/// Reads the number of a middle part of a file name (either width): the last
/// run of digits and an optional capital-letter suffix right behind it.
/// 01 -> 1 / 00001; 12A -> 12A / 00012A; ３ -> 3 / 00003; 7(E) -> 7(E) /
/// 00007(E); 5a -> 5 / 00005; 3_2 -> 2 / 00002; A -> A / 0000A; abc -> "" / 0000.
/// The suffix test runs the pattern "^(?:\.[A-Z]|\([A-Z]\)|-?[A-Z])" through
/// CRegex. Cost: linear in the text.
[[nodiscard]] FileNameNumber NumberFromFileName(std::u16string_view middle);

/// The sort key of a number: Digits left-padded with "0" to `width`
/// characters (never cut, so every number of a list keeps its order when the
/// width is that of its longest run), then Suffix; without digits, width - 1
/// zeros then Suffix, so such a key sorts just as "0000" + suffix does among
/// five-digit keys.
[[nodiscard]] std::u16string SortKeyOf(std::u16string_view digits, std::u16string_view suffix,
                                       std::size_t width);

/// The header of one picture by header code: 1 "【図" + HanToZen(number) +
/// "】", 2 "Fig." + number, 3 the file name, 4 "", 5 【数…】, 6 【化…】,
/// 7 【表…】 (full-width number), 8 "【" + header word + "】", any other "".
[[nodiscard]] std::u16string MakeFigHeader(std::int64_t code, std::u16string_view number,
                                           std::u16string_view fileName,
                                           std::u16string_view headerWord);
