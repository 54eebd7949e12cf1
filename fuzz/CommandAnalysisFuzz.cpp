// fuzz/CommandAnalysisFuzz.cpp - the command language on typed or macro-given command texts.
//
// Field 0 is a first command, field 1 the command analysed after it on the
// same record (an empty field 1: field 0 alone). The analysis must keep what
// its header promises: a rejected text changes nothing but IsValid; an
// accepted one names a code of the language, holds only numbers that fit 32
// bits and comes out the same when analysed again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "services/language/CommandAnalysis.h"
#include "services/language/CommandKeywords.h"

namespace {

bool Same(const CommandAnalysis& a, const CommandAnalysis& b) {
  return a.CmdString == b.CmdString && a.NameClaimFig == b.NameClaimFig &&
         a.ClaimFigNumber == b.ClaimFigNumber && a.WhatToDo == b.WhatToDo &&
         a.FormatNumber == b.FormatNumber && a.ParagraphNum == b.ParagraphNum && a.IsValid == b.IsValid;
}

void CheckOne(CommandAnalysis& a, const std::u16string& text) {
  CommandAnalysis before = a;
  a.CmdString = text;
  before.CmdString = text;
  AnalysisExecute(a);
  if (!a.IsValid) {
    before.IsValid = false;
    fuzzing::Check(Same(a, before), "a rejected text changes only IsValid");
    return;
  }
  fuzzing::Check(a.CmdString == text, "the analysis leaves CmdString as it was");
  const std::int64_t code = a.NameClaimFig;
  if (code == kCommandClaims || code == kCommandFigures || code == kCommandIndependentClaims) {
    fuzzing::Check(text[0] == (code == kCommandFigures ? u'f' : u'c'), "a section command starts with its letter");
    fuzzing::Check(a.ClaimFigNumber == -1 || (a.ClaimFigNumber >= 1 && a.ClaimFigNumber <= INT32_MAX),
                   "a section number is -1 or fits 32 bits");
    fuzzing::Check(a.WhatToDo == kWhatToDoUnknown || a.WhatToDo == u"s" || a.WhatToDo == u"d" ||
                       a.WhatToDo == u"j" || a.WhatToDo == u"v" || a.WhatToDo == u"f",
                   "the action is one of the language's");
    if (a.WhatToDo == kWhatToDoUnknown) {
      fuzzing::Check(a.FormatNumber == before.FormatNumber, "no action leaves the format number");
    } else {
      fuzzing::Check(a.FormatNumber == -1 || (a.WhatToDo == u"f" && a.FormatNumber >= 1 && a.FormatNumber <= 99),
                     "a format number only after f, 1 to 99");
    }
    fuzzing::Check(a.ParagraphNum == before.ParagraphNum, "a section command leaves ParagraphNum");
  } else if (code == kCommandParagraph) {
    fuzzing::Check(text.size() == 4 && a.ParagraphNum == text, "a paragraph command is its four digits");
    for (char16_t c : text) fuzzing::Check(c >= u'0' && c <= u'9', "a paragraph number is half-width digits");
  } else {
    fuzzing::Check(FindCommandKeyword(text) == code, "any other code is the keyword's");
  }
  for (char16_t c : text) fuzzing::Check(c != u'\n' && c != u'\0', "an accepted text holds no line feed or U+0000");
  CommandAnalysis again = a;
  AnalysisExecute(again);
  fuzzing::Check(Same(again, a), "analysing the same text again changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  CommandAnalysis a;
  CheckOne(a, in.Text(0));
  if (in.FieldCount() > 1) CheckOne(a, in.Text(1));
  return 0;
}
