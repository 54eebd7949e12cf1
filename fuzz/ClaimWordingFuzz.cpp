// fuzz/ClaimWordingFuzz.cpp - claim formats typed by users, expanded for claims of a document.
//
// Fields: 0 the format text (escapes decoded), 1 the claim body (line breaks
// as "<~_r~r_~>" or as typed), 2 the claim heading, 3 the document text (its
// claims parsed for "<cin>"; also the embodiment text searched by pp).
// Expands the format on the built-in patterns, then runs the splitters, the
// verb endings and the citation on the body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"
#include "fuzz/BuiltInPatterns.h"
#include "fuzz/FuzzInput.h"

namespace {

bool EmptyOrEndsWithMarker(const std::u16string& text) {
  const std::u16string marker = kWordingLineMarker;
  return text.empty() ||
         (text.size() >= marker.size() && text.compare(text.size() - marker.size(), marker.size(), marker) == 0);
}

bool HoldsErrorMarker(const std::u16string& text) { return InStr(text, CRegex::kRegexpError) >= 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const EdePatternSet& patterns = fuzzing::BuiltInPatterns();
  const fuzzing::FuzzInput in(data, size);
  const std::u16string format = in.Text(0);
  const std::u16string body = in.Text(1);
  const std::u16string heading = in.Text(2);
  const std::u16string document = in.Text(3);

  ClaimsDoc claims;
  claims.SetText(document);
  claims.ParseClaims();
  ClaimWording engine;
  engine.Ede = patterns;
  engine.SetClaimsDoc(claims);
  engine.SetEmbodimentText(document);

  const bool errorGiven = HoldsErrorMarker(format) || HoldsErrorMarker(body) || HoldsErrorMarker(heading) ||
                          HoldsErrorMarker(document);
  const std::u16string expanded = engine.ExpandClaimFormat(body, heading, format);
  fuzzing::Check(errorGiven || !HoldsErrorMarker(expanded), "a failed pattern never reaches the expansion");
  if (format.find_first_of(u"<[{\\") == std::u16string::npos) {
    fuzzing::Check(expanded == format, "a format without elements comes back unchanged");
  }

  const std::u16string title = u"装置";
  fuzzing::Check(EmptyOrEndsWithMarker(engine.ConjugateElements(body)), "conjugated lines end with the marker");
  fuzzing::Check(EmptyOrEndsWithMarker(engine.SplitPreamble(body, title)), "split lines end with the marker");
  fuzzing::Check(EmptyOrEndsWithMarker(engine.SplitClaimElements(body, title, u"この")),
                 "element sentences end with the marker");
  const std::u16string citation = engine.GetCitationText(body);
  fuzzing::Check(citation.empty() || citation.front() == u'第', "a citation begins with 第");
  return 0;
}
