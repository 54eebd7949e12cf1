// host/vnword/ReportDocument.h - the numeral-table report: a document of its own, built from the FT events.
//
// FTDocAdd opens a report for a source document; FTOutputTitle writes its
// title, FTTypeTextSec a section line and FTTypeText a table line (the
// contexts in grey around the element name + numeral, a highlight colour,
// the demonstrative at the end of the left context in pink, right
// alignment); FTFinish completes it with the jump records for the search
// between report and source. Every FT event writes into the report opened
// last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/vnword/HostEvent.h"

struct ReportLine {
  bool section = false;        ///< a section line (text in `element`)
  std::u16string left;         ///< context in front (grey)
  std::u16string element;      ///< the element name, or the section's text
  std::u16string numeral;
  std::u16string right;        ///< context after (grey)
  std::int32_t highlight = 0;  ///< Word colour index, 0 none
  std::int32_t pink = 0;       ///< code units at the end of `left` marked pink
  bool rightAligned = false;
};

struct ReportDocument {
  std::u16string sourceName;
  std::u16string title;
  std::vector<ReportLine> lines;
  bool finished = false;
  std::u16string jumpText;  ///< what FTFinish carried
};

/// True for FTDocAdd, FTOutputTitle, FTTypeTextSec, FTTypeText and FTFinish.
[[nodiscard]] bool IsReportEvent(int dispid);

/// Carries out a report event whose arguments match its declaration:
/// FTDocAdd appends a report; the others write into the last one. False
/// (nothing changed) for a writing event while no report is open.
bool ApplyReportEvent(std::vector<ReportDocument>& reports, const HostEvent& event);

/// The report as printed lines, each beginning "report: ": `new for "SOURCE"`,
/// `title "TITLE"`, then per line `section "TEXT"` or `line "LEFT" ELEMENT+NUMERAL
/// "RIGHT"` followed by the colour (WordColourName: yellow, turquoise …), `pink "TEXT"`
/// and `right` where they apply, and last `finish "JUMP TEXT"`, or `not finished`.
[[nodiscard]] std::vector<std::string> PrintedReport(const ReportDocument& report);
