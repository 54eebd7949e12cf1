/*
 * Builds reports from a stream of events and prints them as lines. ApplyReportEvent opens a report
 * on the add event and sends the later events to the newest one, so the add must come first.
 * PrintedReport then walks the stored lines in arrival order.
 */
#include "host/vnword/ReportDocument.h"

#include <algorithm>

#include "kernel/api/VarnokeEvents.h"
#include "host/vnword/WordColours.h"
#include "platform/os/Utf8.h"

namespace {

// The index is not checked, and std::get throws when the argument holds another type, so callers
// must pass events that match their declaration.
const std::u16string& Str(const HostEvent& e, std::size_t i) { return std::get<std::u16string>(e.args[i]); }
std::int32_t Int(const HostEvent& e, std::size_t i) { return std::get<std::int32_t>(e.args[i]); }

}  // namespace

bool IsReportEvent(int dispid) {
  return dispid == DISPID_FTDocAdd || dispid == DISPID_FTOutputTitle || dispid == DISPID_FTTypeTextSec ||
         dispid == DISPID_FTTypeText || dispid == DISPID_FTFinish;
}

bool ApplyReportEvent(std::vector<ReportDocument>& reports, const HostEvent& event) {
  if (event.dispid == DISPID_FTDocAdd) {
    reports.push_back({});
    reports.back().sourceName = Str(event, 0);
    return true;
  }
  if (reports.empty()) return false;
  ReportDocument& report = reports.back();
  switch (event.dispid) {
    case DISPID_FTOutputTitle:
      report.title = Str(event, 0);
      return true;
    case DISPID_FTTypeTextSec: {
      ReportLine line;
      line.section = true;
      line.element = Str(event, 0);
      report.lines.push_back(std::move(line));
      return true;
    }
    case DISPID_FTTypeText: {
      ReportLine line;
      line.left = Str(event, 0);
      line.element = Str(event, 1);
      line.numeral = Str(event, 2);
      line.right = Str(event, 3);
      line.highlight = Int(event, 4);
      // Keeps the count within the left context, which the substr in PrintedReport relies on: with
      // a left text of 4 units, 9 becomes 4 and -1 becomes 0.
      line.pink = std::clamp<std::int32_t>(Int(event, 5), 0, static_cast<std::int32_t>(line.left.size()));
      line.rightAligned = Int(event, 6) != 0;
      report.lines.push_back(std::move(line));
      return true;
    }
    case DISPID_FTFinish:
      // Finishing does not close the report: later events still write into it until another add
      // event arrives.
      report.finished = true;
      report.jumpText = Str(event, 0);
      return true;
    default:
      return false;
  }
}

std::vector<std::string> PrintedReport(const ReportDocument& report) {
  std::vector<std::string> out;
  out.push_back("report: new for " + QuoteText(report.sourceName));
  out.push_back("report: title " + QuoteText(report.title));
  for (const ReportLine& l : report.lines) {
    if (l.section) {
      out.push_back("report: section " + QuoteText(l.element));
      continue;
    }
    // Element and numeral are joined without a gap and left unquoted, unlike the two contexts.
    std::string line = "report: line " + QuoteText(l.left) + " " + platform::Utf16ToUtf8(l.element + l.numeral) +
                       " " + QuoteText(l.right);
    if (l.highlight != 0) {
      line += ' ';
      line += WordColourName(l.highlight);
    }
    // Takes the last pink units of the left text: with 10 units and pink 3, the substring starts
    // at 7.
    if (l.pink > 0) line += " pink " + QuoteText(l.left.substr(l.left.size() - static_cast<std::size_t>(l.pink)));
    if (l.rightAligned) line += " right";
    out.push_back(std::move(line));
  }
  out.push_back(report.finished ? "report: finish " + QuoteText(report.jumpText) : "report: not finished");
  return out;
}
