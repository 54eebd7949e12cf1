// host/vnword/ClaimTreeDocument.cpp - the CT events written into the claim-tree report.
#include "host/vnword/ClaimTreeDocument.h"

#include <algorithm>

#include "kernel/api/VarnokeEvents.h"
#include "platform/os/Utf8.h"

namespace {

// The reference points into the event and lives no longer than it does. std::get throws when the
// argument holds another type, so events must be matched to their declarations beforehand.
const std::u16string& Str(const HostEvent& e, std::size_t i) { return std::get<std::u16string>(e.args[i]); }
std::int32_t Int(const HostEvent& e, std::size_t i) { return std::get<std::int32_t>(e.args[i]); }

// A paragraph as printed: "> " and its text, emphasised stretches between "**".
std::string ParagraphLine(const std::u16string& text, const std::vector<bool>& emphasised) {
  if (text.empty()) return ">";
  std::string line = "> ";
  std::size_t from = 0;
  while (from < text.size()) {
    // Finds the end of the run that shares one emphasis state, so each run gets a single pair of
    // marks: "12 a" with its first two units emphasised prints as "> **12** a". The flags must be
    // as many as the code units.
    std::size_t to = from;
    while (to < text.size() && emphasised[to] == emphasised[from]) ++to;
    const std::string piece = platform::Utf16ToUtf8(std::u16string_view(text).substr(from, to - from));
    line += emphasised[from] ? "**" + piece + "**" : piece;
    from = to;
  }
  return line;
}

// A table cell as printed: its text on one line.
std::string Cell(const std::u16string& text) {
  std::string out;
  // Working on UTF-8 bytes is enough, since no byte of a multi-byte character equals CR or LF.
  // Each of the two yields its own " / ", so a CRLF gives two.
  for (const char c : platform::Utf16ToUtf8(text)) {
    if (c == '\r' || c == '\n') {
      out += " / ";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void ClaimTreeDocument::Type(std::u16string_view text, std::int32_t start, std::int32_t length) {
  const std::size_t begin = static_cast<std::size_t>(std::clamp<std::int64_t>(start, 0, static_cast<std::int64_t>(text.size())));
  // The sum is formed in 64 bits so that a large start and length cannot overflow. With 10 units
  // of text, start 8 and length 5, the range is 8 to min(13, 10) = 10. A length of zero or less
  // emphasises nothing.
  const std::size_t end =
      length <= 0 ? begin : static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{start} + length, static_cast<std::int64_t>(text.size())));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR itself is not stored, yet it still counts as a position in the emphasis range, which
    // refers to `text` and not to the paragraph. Units after the last CR stay open for the next
    // call to continue.
    if (text[i] == u'\r') {
      EndParagraph();
      continue;
    }
    paragraph += text[i];
    // Pushed together with the character to keep both members the same length, which ParagraphLine
    // relies on.
    emphasised.push_back(i >= begin && i < end);
  }
}

void ClaimTreeDocument::AddLine(std::string line) {
  // The test avoids a stray ">" line when nothing has been typed since the last paragraph mark.
  if (!paragraph.empty()) EndParagraph();
  entries.push_back(std::move(line));
}

void ClaimTreeDocument::EndParagraph() {
  // An empty paragraph is recorded too, so two CRs in a row produce a ">" line.
  entries.push_back(ParagraphLine(paragraph, emphasised));
  paragraph.clear();
  emphasised.clear();
}

bool IsClaimTreeEvent(int dispid) {
  return dispid == DISPID_CTDocAdd || dispid == DISPID_TypeDocTitle || dispid == DISPID_CTTypeText ||
         dispid == DISPID_CTAddTable || dispid == DISPID_CTTypeInTable || dispid == DISPID_CTTypeTextRevTree ||
         dispid == DISPID_CTTypeTextTree;
}

bool ApplyClaimTreeEvent(std::vector<ClaimTreeDocument>& reports, const HostEvent& event) {
  if (event.dispid == DISPID_CTDocAdd) {
    // Growing the vector may move the reports, so references to earlier ones do not survive this
    // call. From here on, writing events go to the new report.
    reports.emplace_back();
    return true;
  }
  if (reports.empty()) return false;
  ClaimTreeDocument& report = reports.back();
  switch (event.dispid) {
    case DISPID_TypeDocTitle:
      report.AddLine("title " + QuoteText(Str(event, 0)) + " for " + QuoteText(Str(event, 1)));
      return true;
    case DISPID_CTTypeText:
      // Word types a form feed as a page break.
      if (Str(event, 0) == u"\f") {
        report.AddLine("page break");
      } else {
        report.Type(Str(event, 0));
      }
      return true;
    case DISPID_CTAddTable:
      report.AddLine("table of " + std::to_string(Int(event, 0)) + " rows");
      return true;
    case DISPID_CTTypeInTable:
      report.AddLine("| " + Cell(Str(event, 0)) + " | " + Cell(Str(event, 1)) + " | " + Cell(Str(event, 2)) + " |");
      // A nonzero fourth argument marks the last row.
      if (Int(event, 3) != 0) report.AddLine("end of table");
      return true;
    case DISPID_CTTypeTextRevTree:
      // The range begins at 0, so the integer is simply the length of the emphasised start.
      report.Type(Str(event, 0), 0, Int(event, 1));
      return true;
    case DISPID_CTTypeTextTree:
      report.Type(Str(event, 0), Int(event, 1), Int(event, 2));
      return true;
    default:
      return false;
  }
}

std::vector<std::string> PrintedClaimTreeReport(const ClaimTreeDocument& report) {
  std::vector<std::string> out{"report: claim tree"};
  // The layout is printed near the top whenever it was asked for, because it is kept apart from
  // the ordered entries.
  if (!report.layout.Empty()) out.push_back("report: layout " + DescribePageSetup(report.layout));
  for (const std::string& entry : report.entries) out.push_back("report: " + entry);
  // An unfinished paragraph is rendered without being closed, so printing leaves the report
  // unchanged and can be repeated.
  if (!report.paragraph.empty()) out.push_back("report: " + ParagraphLine(report.paragraph, report.emphasised));
  return out;
}
