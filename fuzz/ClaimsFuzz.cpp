// fuzz/ClaimsFuzz.cpp - the claims model, title extraction and dependency phrases.
//
// Fields: 0 choices (first byte: the title method; second byte: the number
// of the claim that holds a phrase), 1 the document text, 2 a user's
// claim-number group pattern (the built-in NumDigitMatchPtn when absent).
// Parses the claims and asks every lookup, extracts titles both ways, and
// checks every dependency phrase found in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "claims/ClaimsDoc.h"
#include "claims/DependencyPhrase.h"
#include "claims/TitleExtract.h"
#include "foundation/regex/Regex.h"
#include "fuzz/BuiltInPatterns.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const EdePatternSet& patterns = fuzzing::BuiltInPatterns();
  const fuzzing::FuzzInput in(data, size);
  const unsigned choice = in.Byte(0);
  const std::int64_t holder = static_cast<std::int64_t>(in.Byte(0, 1));
  const std::u16string text = in.Text(1);

  TitleExtractSettings settings;
  settings.SetEde(patterns);
  settings.Method = (choice & 1) ? u"EDE" : u"RUTA";

  ClaimsDoc doc;
  doc.SetText(text);
  doc.SetTitleSettings(settings);
  doc.ParseClaims();
  const std::int64_t state = doc.GetState();
  fuzzing::Check(doc.GetClaimBlockCount() == static_cast<std::int64_t>(doc.Claims.size()),
                 "the block count is the number of records");
  fuzzing::Check(doc.MaxClaimNumber >= 0 && doc.MaxClaimNumber <= kMaxClaimNumber,
                 "claim numbers stay within the accepted bound");
  (void)doc.GetIndependentClaimList();
  for (std::int64_t k = 0; k <= 3 && k <= state + 1; ++k) (void)doc.FindNthIndependentClaim(k);
  for (std::size_t i = 0; i < doc.Claims.size(); ++i) {
    const std::int64_t n = doc.Claims[i].Number;
    (void)doc.GetClaimTitle(n);
    (void)doc.GetIndependentOrdinal(n);
    (void)doc.IsIndependentClaim(n);
    (void)doc.ClaimHasText(static_cast<std::int64_t>(i));
    fuzzing::Check(doc.HasClaim(n), "every parsed claim is found by its number");
  }
  (void)doc.GetClaimTitle(doc.MaxClaimNumber + 1);

  for (const char16_t* method : {u"RUTA", u"EDE"}) {
    settings.Method = method;
    const std::u16string title = ExtractInventionTitle(settings, text);
    fuzzing::Check(!title.empty(), "a title is never empty");
  }
  (void)StripBracketedParts(text);

  const std::u16string numberGroup = in.FieldCount() > 2 ? in.Text(2) : patterns.GetNumDigitMatchPtn();
  CRegex re;
  re.ExecuteGlobal(BuildDependencyPhrasePattern(numberGroup), text);
  for (std::size_t i = 0; i < re.Matches().size(); ++i) {
    bool error = false;
    std::u16string message;
    const Int64List cited = CheckClaimDependency(re.MatchValue(static_cast<std::int64_t>(i)), holder, error, message);
    fuzzing::Check(!error || !message.empty(), "a dependency error comes with its message");
  }
  bool error = false;
  std::u16string message;
  (void)CheckClaimDependency(text, holder, error, message);
  return 0;
}
