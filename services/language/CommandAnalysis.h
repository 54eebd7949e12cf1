// services/language/CommandAnalysis.h - one command text to a command code and its parameters.
//
//   CommandAnalysis a;            // one record, kept from one command to the next
//   a.CmdString = u"c3s";
//   AnalysisExecute(a);           // IsValid, NameClaimFig 1, ClaimFigNumber 3,
//                                 // WhatToDo "s", FormatNumber -1
//
// The stages, tried in this order; the first that accepts the text decides:
//   1. a keyword of CommandKeywords.h, compared exactly;
//   2. claims: "c" (code 1) or "ci" (code 3, the n-th independent claim), an
//      optional number, an optional action: "s", "d", "j", "v", or "f" with an
//      optional format number 1 to 99;
//   3. figures: "f" (code 2), number and action as for claims;
//   4. a paragraph number: exactly four half-width digits (code 2601).
// Letter case counts and nothing is trimmed or converted (the command window
// converts full-width characters first). The whole text must have the form:
// a line feed, a U+0000 or anything else before or after it makes the text not
// valid. Numbers are half-width digits without a leading zero and must fit a
// signed 32-bit integer, the width in which they leave the COM object; a
// larger one makes the text not valid rather than being cut to another.
//
// Cost: at most one keyword scan and three anchored regular-expression
// searches of the text. Throws only std::bad_alloc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int64_t kCommandClaims = 1;
inline constexpr std::int64_t kCommandFigures = 2;
inline constexpr std::int64_t kCommandIndependentClaims = 3;
inline constexpr std::int64_t kCommandParagraph = 2601;

/// WhatToDo of a claim or figure command without an action.
inline constexpr std::u16string_view kWhatToDoUnknown = u"WhatToDoUnknown";

/// The analyser's properties, with their values before any analysis.
struct CommandAnalysis {
  std::u16string CmdString;        ///< the text to analyse
  std::int64_t NameClaimFig = 0;   ///< the command code
  std::int64_t ClaimFigNumber = 0; ///< claim, figure or ordinal number; -1 for none
  std::u16string WhatToDo;         ///< "s", "d", "j", "v", "f" or kWhatToDoUnknown
  std::int64_t FormatNumber = 0;   ///< number after the action "f"; -1 for none
  std::u16string ParagraphNum;     ///< the four digits of a paragraph command
  bool IsValid = false;            ///< the last analysis understood the command
};

/// Analyses a.CmdString. Each stage sets only its own properties:
/// - keyword: IsValid, NameClaimFig = its code, WhatToDo and ParagraphNum
///   empty, ClaimFigNumber and FormatNumber 0;
/// - claim or figure: IsValid, NameClaimFig, ClaimFigNumber (-1 without a
///   number), WhatToDo = the action letter, and FormatNumber (-1 without a
///   number); without an action WhatToDo = kWhatToDoUnknown and FormatNumber
///   keeps its value; ParagraphNum is kept;
/// - paragraph: IsValid, NameClaimFig 2601, WhatToDo empty, ClaimFigNumber
///   and FormatNumber 0, ParagraphNum = the digits (leading zeros kept).
/// A text no stage accepts sets IsValid false and changes nothing else.
void AnalysisExecute(CommandAnalysis& a);
