// host/vnword/ClaimTreeDocument.cpp - the CT events written into the claim-tree report.
#include "host/vnword/ClaimTreeDocument.h"

#include "kernel/api/VarnokeEvents.h"

namespace {

const std::u16string& Str(const HostEvent& e, std::size_t i) { return std::get<std::u16string>(e.args[i]); }
std::int32_t Int(const HostEvent& e, std::size_t i) { return std::get<std::int32_t>(e.args[i]); }

// The code units [start, start + length) of `text`, clamped to the text.
std::u16string Part(const std::u16string& text, std::int32_t start, std::int32_t length) {
  if (start < 0 || length <= 0 || static_cast<std::size_t>(start) >= text.size()) return {};
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

}  // namespace

bool IsClaimTreeEvent(int dispid) {
  return dispid == DISPID_CTDocAdd || dispid == DISPID_TypeDocTitle || dispid == DISPID_CTTypeText ||
         dispid == DISPID_CTAddTable || dispid == DISPID_CTTypeInTable || dispid == DISPID_CTTypeTextRevTree ||
         dispid == DISPID_CTTypeTextTree;
}

bool ApplyClaimTreeEvent(std::vector<ClaimTreeDocument>& reports, const HostEvent& event) {
  if (event.dispid == DISPID_CTDocAdd) {
    reports.emplace_back();
    return true;
  }
  if (reports.empty()) return false;
  std::vector<std::string>& out = reports.back().entries;
  switch (event.dispid) {
    case DISPID_TypeDocTitle:
      out.push_back("title " + QuoteText(Str(event, 0)) + " for " + QuoteText(Str(event, 1)));
      return true;
    case DISPID_CTTypeText:
      // Word types a form feed as a page break.
      out.push_back(Str(event, 0) == u"\f" ? std::string("page break") : "text " + QuoteText(Str(event, 0)));
      return true;
    case DISPID_CTAddTable:
      out.push_back("table of " + std::to_string(Int(event, 0)) + " rows");
      return true;
    case DISPID_CTTypeInTable:
      out.push_back("row " + QuoteText(Str(event, 0)) + " " + QuoteText(Str(event, 1)) + " " +
                    QuoteText(Str(event, 2)) + (Int(event, 3) != 0 ? " end of table" : ""));
      return true;
    case DISPID_CTTypeTextRevTree:
      out.push_back("reverse " + QuoteText(Str(event, 0)) + " claim " +
                    QuoteText(Part(Str(event, 0), 0, Int(event, 1))));
      return true;
    case DISPID_CTTypeTextTree:
      out.push_back("tree " + QuoteText(Str(event, 0)) + " claim " +
                    QuoteText(Part(Str(event, 0), Int(event, 1), Int(event, 2))));
      return true;
    default:
      return false;
  }
}

std::vector<std::string> PrintedClaimTreeReport(const ClaimTreeDocument& report) {
  std::vector<std::string> out{"report: claim tree"};
  if (!report.layout.Empty()) out.push_back("report: layout " + DescribePageSetup(report.layout));
  for (const std::string& entry : report.entries) out.push_back("report: " + entry);
  return out;
}
