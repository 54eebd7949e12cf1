// numeraltable/commands/ReportSettings.h - what a numeral-table report run is told of the options.
#pragma once

#include "numeraltable/NumeralTableOptions.h"

/// The seven options a report run configures its builder and its lines with.
struct FugouReportSettings {
  bool GrayOut = false;             ///< print the contexts; else they are sent empty
  bool RightAlign = false;          ///< every line right-aligned
  bool DisUniteCheck = false;       ///< highlight the lines marked ElementMismatch
  bool ShijigoCheck = false;        ///< run the demonstrative check
  bool BlankFugouOut = false;       ///< add numeral-only lines (the range question)
  bool DisUniteCheckFugou = false;  ///< run the numeral-variant check and write its section
  bool KakkoDel = false;            ///< bracket skipping in detection

  bool operator==(const FugouReportSettings&) const = default;
};

/// The settings of the simple numeral table: the options as they stand, but
/// the demonstrative check only together with GrayOut (its mark lies in the
/// printed context).
[[nodiscard]] inline FugouReportSettings ReportSettingsFrom(const NumeralTableOptions& o) {
  FugouReportSettings s;
  s.GrayOut = o.GrayOut;
  s.RightAlign = o.RightAlign;
  s.DisUniteCheck = o.DisUniteCheck;
  s.ShijigoCheck = o.GrayOut && o.ShijigoCheck;
  s.BlankFugouOut = o.BlankFugouOut;
  s.DisUniteCheckFugou = o.DisUniteCheckFugou;
  s.KakkoDel = o.KakkoDel;
  return s;
}
