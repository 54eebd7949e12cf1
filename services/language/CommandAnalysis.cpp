#include "services/language/CommandAnalysis.h"

#include <cstdint>
#include <optional>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "services/language/CommandKeywords.h"

namespace {

// Anchored at the whole text ("\A", "\z"), not at a line: a command that
// came through COM may hold a line feed, and only the whole text is a command.
const std::u16string kClaimPattern = u"\\Ac(i)?([1-9][0-9]*)?([sdjv]|f([1-9][0-9]?)?)?\\z";
const std::u16string kFigurePattern = u"\\Af([1-9][0-9]*)?([sdjv]|f([1-9][0-9]?)?)?\\z";
const std::u16string kParagraphPattern = u"\\A([0-9][0-9][0-9][0-9])\\z";

// One match that covers the whole text. The length check also refuses a text
// with a U+0000, at which the search stops as if the text ended there.
bool MatchesWhole(CRegex& re, const std::u16string& pattern, const std::u16string& text) {
  return re.ExecuteGlobal(pattern, text) == 1 &&
         static_cast<std::size_t>(re.MatchLength(0)) == text.size();
}

// The value of a run of half-width digits, -1 for an empty run; nullopt when
// it does not fit a signed 32-bit integer.
std::optional<std::int64_t> NumberOf(const std::u16string& digits) {
  if (digits.empty()) return -1;
  if (digits.size() > 10) return std::nullopt;
  const std::int64_t value = StrToInt(digits);
  if (value > INT32_MAX) return std::nullopt;
  return value;
}

// The claim or figure stage. `offset` is the group of the number: 1 for
// claims (group 0 is the "i"), 0 for figures.
bool SectionStage(CommandAnalysis& a, const std::u16string& pattern, std::int64_t offset) {
  CRegex re;
  if (!MatchesWhole(re, pattern, a.CmdString)) return false;
  const std::optional<std::int64_t> number = NumberOf(re.SubMatchValue(0, offset));
  const std::u16string action = re.SubMatchValue(0, offset + 1);
  const std::optional<std::int64_t> format = NumberOf(re.SubMatchValue(0, offset + 2));
  if (!number || !format) return false;
  std::int64_t code = kCommandFigures;
  if (offset == 1) code = re.SubMatchValue(0, 0).empty() ? kCommandClaims : kCommandIndependentClaims;
  a.IsValid = true;
  a.NameClaimFig = code;
  a.ClaimFigNumber = *number;
  if (action.empty()) {
    a.WhatToDo = kWhatToDoUnknown;
    return true;
  }
  a.WhatToDo = action.substr(0, 1);
  a.FormatNumber = *format;
  return true;
}

bool ParagraphStage(CommandAnalysis& a) {
  CRegex re;
  if (!MatchesWhole(re, kParagraphPattern, a.CmdString)) return false;
  a.IsValid = true;
  a.NameClaimFig = kCommandParagraph;
  a.WhatToDo.clear();
  a.ClaimFigNumber = 0;
  a.FormatNumber = 0;
  a.ParagraphNum = re.SubMatchValue(0, 0);
  return true;
}

// A keyword hit.
void SetCommandCode(CommandAnalysis& a, std::int64_t code) {
  a.IsValid = true;
  a.NameClaimFig = code;
  a.WhatToDo.clear();
  a.ParagraphNum.clear();
  a.ClaimFigNumber = 0;
  a.FormatNumber = 0;
}

}  // namespace

void AnalysisExecute(CommandAnalysis& a) {
  if (const std::int64_t code = FindCommandKeyword(a.CmdString); code != 0) {
    SetCommandCode(a, code);
    return;
  }
  if (SectionStage(a, kClaimPattern, 1) || SectionStage(a, kFigurePattern, 0) || ParagraphStage(a))
    return;
  a.IsValid = false;
}
