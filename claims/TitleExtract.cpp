// claims/TitleExtract.cpp - the two title methods and their shared preparation.
#include "claims/TitleExtract.h"

#include "claims/DependencyPhrase.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// Stands in for a protected phrase while the cut characters are sought. A
// noncharacter: it cannot occur in document text and holds none of る, た, 、.
constexpr char16_t kProtectMarker[] = u"\uFFFF";
constexpr char16_t kCutCharacters[] = u"るた、";
constexpr char16_t kDummyNumeral[] = u"１";
constexpr char16_t kEdeExtraCutWords[] = u"請求項|に[お於]ける|(?:ため|)?の";

// The text without its dependency phrases. When the pattern does not compile
// the wrapper answers with its error text; the text is then kept as it is.
std::u16string RemoveDependencyPhrase(const TitleExtractSettings& settings,
                                      const std::u16string& text) {
  CRegex re;
  const std::u16string pattern = BuildDependencyPhrasePattern(settings.Ede.GetNumDigitMatchPtn());
  bool replaced = false;
  std::u16string out = re.ReplaceCount(pattern, text, u"", replaced);
  return replaced ? out : text;
}

}  // namespace

std::u16string StripBracketedParts(const std::u16string& text) {
  std::u16string result;
  int64_t depth = 0;
  for (char16_t c : text) {
    const std::u16string wide = HanToZen(std::u16string(1, c));
    if (wide == u"（") ++depth;
    if (depth == 0) result += wide;
    if (wide == u"）") --depth;
    // A ")" before its "(" is unbalanced too; going on would drop the text
    // between it and the next "(".
    if (depth < 0) return text;
  }
  return depth == 0 ? result : text;
}

std::u16string CutOffTitle(const TitleExtractSettings& settings, const std::u16string& text) {
  std::u16string shortened = RemoveDependencyPhrase(settings, text);
  if (InStr(shortened, u"】") >= 0) shortened = RightOfFirst(shortened, u"】");

  const int64_t stop = InStr(shortened, u"。");
  if (stop <= 0) return kTitleNotFound;
  std::u16string scanned = Left(shortened, static_cast<uint64_t>(stop));
  const std::u16string marker = kProtectMarker;
  ReplaceAll(scanned, u"における", marker + u"1");
  ReplaceAll(scanned, u"に於ける", marker + u"2");

  // With no cut character the title is the whole part in front of the first
  // "。", never the sentences behind it: they are the claim's further text,
  // not part of what it claims.
  std::u16string title = scanned;
  const size_t cut = scanned.find_last_of(kCutCharacters);
  if (cut != std::u16string::npos) title = scanned.substr(cut + 1);
  ReplaceAll(title, marker + u"1", u"における");
  ReplaceAll(title, marker + u"2", u"に於ける");
  if (title.empty()) return kTitleNotFound;
  return title;
}

std::u16string EdeTitle(const TitleExtractSettings& settings, const std::u16string& text) {
  const std::u16string shortened = RemoveDependencyPhrase(settings, text);
  const int64_t stop = InStr(shortened, u"。");
  if (stop <= 0) return kTitleNotFound;
  const std::u16string withNumeral = Left(shortened, static_cast<uint64_t>(stop)) + kDummyNumeral;
  BstrTriple found;
  EdeRecognize(settings.Ede, found, withNumeral, 1, u"", false, kEdeExtraCutWords);
  if (found.First.empty()) return kTitleNotFound;
  return found.First;
}

std::u16string ExtractInventionTitle(const TitleExtractSettings& settings,
                                     const std::u16string& claimText) {
  std::u16string text = claimText;
  ReplaceAll(text, u"<~_r~r_~>", u"");
  ReplaceAll(text, u"\r", u"");
  ReplaceAll(text, u"\u3000", u"");
  ReplaceAll(text, u" ", u"");
  text = StripBracketedParts(text);
  if (settings.Method == u"RUTA") return CutOffTitle(settings, text);
  if (settings.Method == u"EDE") return EdeTitle(settings, text);
  return kTitleNotFound;
}
