// figures/dialogs/SeriesSummary.h - the live summary of the series paste dialog.
//
// One line per file that the paste will take, in the order of the list as
// given (the dialog sorts its copy first):
//   fig1.png を「【図１】」 として貼り付けます。\r\n
// or a single error line beginning with "(！)" when the files cannot be
// pasted as set: the first error in list order wins and shows alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "figures/records/ImageFileList.h"
#include "figures/records/ImageKinds.h"

/// The choices the summary depends on.
struct SeriesSummaryChoice {
  std::int64_t headerCode = 1;
  std::int64_t orderCode = 1;
  std::int64_t numberMode = 1;
  std::int64_t startNumber = 1;
  bool htmlMode = false;
  ImageKinds kinds;  ///< the ticked kinds
};

struct SeriesSummary {
  std::u16string text;  ///< what edit 349 shows
  bool ok = false;      ///< OK may be pressed: no error and at least one file
};

/// The error when the start number is not a run of digits.
inline constexpr std::u16string_view kStartNumberError =
    u"(！)開始番号には、負でない数値を入力する必要があります。";

/// Builds the summary of `list` in its present order.
[[nodiscard]] SeriesSummary BuildSeriesSummary(const ImageFileList& list,
                                               const SeriesSummaryChoice& choice);

/// A file name as the summary shows it: whole up to 25 characters, else its
/// first 12, " … " (U+2026 between blanks) and its last 12.
[[nodiscard]] std::u16string SummaryDisplayName(std::u16string_view fileName);
