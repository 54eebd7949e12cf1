// figures/records/ImagePasteSettings.h - what the user chose in the image paste dialogs.
//
// A plain value. A record from the single-file dialog (263) has Series false,
// the four kinds true and NumCode, StartNumber and OrderCode at -1; one from
// the series dialog (260) has Series true and every field set.
#pragma once

#include <cstdint>
#include <string>

/// Header codes: what goes above each picture.
enum ImageHeaderCode : std::int64_t {
  kHeaderFigure = 1,     ///< "【図○】": 【図n】
  kHeaderFig = 2,        ///< "Fig.○": Fig.n
  kHeaderFileName = 3,   ///< "(ファイル名)": the file name
  kHeaderNone = 4,       ///< "挿入しない": nothing
  kHeaderMath = 5,       ///< "【数○】": 【数n】
  kHeaderChemical = 6,   ///< "【化○】": 【化n】
  kHeaderTable = 7,      ///< "【表○】": 【表n】
  kHeaderAutoWord = 8,   ///< "(自動抽出)": 【 + HeaderWord + 】
};

/// True for the header codes whose header carries a number (1, 2, 5, 6, 7).
[[nodiscard]] constexpr bool IsNumberedHeader(std::int64_t code) {
  return code == kHeaderFigure || code == kHeaderFig || code == kHeaderMath ||
         code == kHeaderChemical || code == kHeaderTable;
}

struct ImagePasteSettings {
  /// True for a folder series (dialog 260), false for one file (dialog 263).
  bool Series = false;
  /// An ImageHeaderCode.
  std::int64_t HeaderCode = -1;
  /// How the number is made (series only): 1 from the file name, 2 serial
  /// from StartNumber, 3 none (a blank in its place).
  std::int64_t NumCode = -1;
  /// Paste resolution: 1 "自動(3i)", 2 "400dpi固定", 3 "300dpi固定",
  /// 4 "200dpi固定", 5 "自動(2)", 6 "自動(3i-意)".
  std::int64_t DpiCode = -1;
  /// Paste each picture shrunk by about 6 %.
  bool DpiPctReduce = false;
  /// A page break after each picture.
  bool PageChange = false;
  bool Png = false;  ///< .png files take part
  bool Gif = false;  ///< .gif files take part
  bool Bmp = false;  ///< .bmp files take part
  bool Jpg = false;  ///< .jpg and .jpeg files take part
  /// The first serial number; meaningful only when NumCode is 2.
  std::int64_t StartNumber = -1;
  /// Paste order (series only): 1 by number (SortKey), 2 by file name.
  std::int64_t OrderCode = -1;
  /// The number typed in the single-file dialog.
  std::u16string Number;
};
