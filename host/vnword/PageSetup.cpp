/*
 * Joins the layout settings that were asked for into one line, leaving out the rest; with none set
 * the result is empty.
 */
#include "host/vnword/PageSetup.h"

#include "host/vnword/HostEvent.h"

std::string DescribePageSetup(const PageSetup& s) {
  std::string parts;
  auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : "; ") + part; };
  // The flag decides, not the values, since a margin of 0 can be a real request.
  if (s.formatSet) {
    add("margins " + FormatFloat(s.topMargin) + " " + FormatFloat(s.bottomMargin) + " " +
        FormatFloat(s.leftMargin) + " " + FormatFloat(s.rightMargin) + ", header " +
        FormatFloat(s.headerDistance) + ", footer " + FormatFloat(s.footerDistance) +
        ", layout mode " + std::to_string(s.layoutMode) + ", line pitch " + FormatFloat(s.lineSpace));
  }
  if (s.pageNumbers) add("page numbers");
  if (s.printViewColumns != 0) add("print view " + std::to_string(s.printViewColumns));
  return parts;
}
