// host/vnword/PageSetup.h - what a document's page layout events asked for.
//
// The Word side here lays out no pages: it keeps what DocFmtSet, PageNumAdd
// and PrintView asked of a document so that the result can be shown and
// tested.
#pragma once

#include <cstdint>
#include <string>

struct PageSetup {
  bool formatSet = false;  ///< a DocFmtSet arrived; the fields below hold the last one
  float topMargin = 0, bottomMargin = 0, leftMargin = 0, rightMargin = 0;  ///< points
  float headerDistance = 0, footerDistance = 0;                            ///< points
  std::int32_t layoutMode = 0;
  float lineSpace = 0;            ///< line pitch in points
  bool pageNumbers = false;       ///< page numbers at the bottom right
  std::int32_t printViewColumns = 0;  ///< print view with this many columns; 0: never switched

  [[nodiscard]] bool Empty() const { return !formatSet && !pageNumbers && printViewColumns == 0; }
};

/// One line: "margins 65.196861 85.039383 77.952766 77.952766, header
/// 28.346460, footer 28.346460, layout mode 3, line pitch 23.5; page numbers;
/// print view 1" (the parts that were asked for).
[[nodiscard]] std::string DescribePageSetup(const PageSetup& setup);
