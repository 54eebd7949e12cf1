// recognition/commands/ClaimTermCorrespondenceCommand.cpp - the two texts of the check and the typed report.
#include "recognition/commands/ClaimTermCorrespondenceCommand.h"

#include <algorithm>

#include "recognition/snapshot/PatternSnapshot.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/StringOps.h"
#include "kernel/frame/CommandLog.h"
#include "recognition/ede/ClaimTermCorrespondence.h"

namespace {

/// The text before the first `sep`, or the whole text.
std::u16string Before(const std::u16string& text, std::u16string_view sep) {
  const std::size_t at = text.find(sep);
  return at == std::u16string::npos ? text : text.substr(0, at);
}

/// The text after the first `sep`, or the whole text.
std::u16string After(const std::u16string& text, std::u16string_view sep) {
  const std::size_t at = text.find(sep);
  return at == std::u16string::npos ? text : text.substr(at + sep.size());
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

std::u16string TrimBlanks(const std::u16string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

}  // namespace

std::u16string ClaimsTextForCorrespondence(const std::u16string& wholeText, bool firstOnly) {
  CRegex re;
  const std::int64_t n =
      re.ExecuteGlobal(u"【請求項(?:[1-9][0-9]*|[１-９][０-９]*)】([^【]*)", wholeText);
  std::u16string claims;
  for (std::int64_t i = 0; i < n; ++i) {
    std::u16string body = re.SubMatchValue(i, 0);
    if (body.empty()) continue;
    body = TrimBlanks(Before(Before(body, u"\f"), u"\r\r"));
    // A claim still to be written holds no more than spaces and paragraph
    // marks: it has no terms, and "flc1" goes on to the next claim.
    if (std::all_of(body.begin(), body.end(), [](char16_t c) { return IsBlank(c) || c == u'\r'; })) continue;
    claims += body + u"\r";
    if (firstOnly) break;
  }
  return claims;
}

std::u16string EmbodimentTextForCorrespondence(const std::u16string& wholeText) {
  std::u16string text = After(wholeText, u"【発明の実施の形態】");
  text = After(text, u"【発明を実施するための形態】");
  text = After(text, u"【発明を実施するための最良の形態】");
  return Before(text, u"【書類名】");
}

void CheckClaimTermCorrespondence(KernelApi& k, bool firstOnly) {
  ClaimTermCorrespondence checker;
  LoadPatternsFromMPattern(k, checker.Patterns);
  const std::u16string whole = k.GetWholeText();
  const std::u16string claims = ClaimsTextForCorrespondence(whole, firstOnly);
  const std::u16string embodiment = EmbodimentTextForCorrespondence(whole);
  InternalLog log = MakeCommandLog(k);
  checker.SetEmbodimentText(embodiment);
  checker.AttachLog(&log);
  BstrList report;
  DetectClaimTermCorrespondence(checker, report, claims);
  k.Fire_TypeText(report.Join(u"\r"));
}
