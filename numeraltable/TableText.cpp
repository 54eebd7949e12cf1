// numeraltable/TableText.cpp - masking, line breaks, the split headings and the parts.
#include "numeraltable/TableText.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"

// Prepares the text of a numeral table and cuts it into parts at chosen headings. Masking comes
// first because it shortens the text; positions from FindSplitHeadings fit only the text that was
// searched, so SplitAtHeadings must get that same text. SplitHeadingPattern supplies the pattern
// for the search, and PartTitle names each resulting part.
std::u16string MaskCitedNumbers(const std::u16string& text) {
  std::u16string masked = MaskClaimAndExampleNumbers(text);
  (void)MaskParagraphNumbers(masked);
  return masked;
}

std::u16string MaskClaimAndExampleNumbers(const std::u16string& text) {
  CRegex re;
  return re.ReplaceSimple(kCitedNumberPattern, text, kCitedNumberMask);
}

// Copies the stretches between matches and puts a mask for each match. あ【０００１】い【０００２】う becomes
// あ〜い〜う and returns 1 and 3. Without a match the text is left untouched.
Int64List MaskParagraphNumbers(std::u16string& text) {
  CRegex re;
  const std::int64_t n = re.ExecuteGlobal(kParagraphNumberPattern, text);
  Int64List positions;
  if (n == 0) return positions;
  std::u16string masked;
  masked.reserve(text.size());
  std::size_t from = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(re.MatchFirstIndex(i));
    masked.append(text, from, at - from);
    // Taken before the mask is appended, so it is the mask's own index in the new text, not the
    // match's index in the old one.
    positions.Push(static_cast<std::int64_t>(masked.size()));
    masked += kCitedNumberMask;
    from = at + static_cast<std::size_t>(re.MatchLength(i));
  }
  masked.append(text, from, std::u16string::npos);
  text = std::move(masked);
  return positions;
}

// Each replacement is one code unit for one, so positions found earlier stay valid.
void BreaksToParagraphMarks(std::u16string& text) {
  for (const char16_t* c : {u"\f", u"\t", u"\v"}) ReplaceAll(text, c, u"\r");
}

std::u16string SplitHeadingPattern(const NumeralTableOptions& o) {
  if (!o.Kugiri) return u"";
  std::u16string h;
  if (o.KugiriShoruimei) h += u"【書類名】|";
  if (o.KugiriJissikeitai) h += u"【発明の実施の形態】|【発明を実施するための最良の形態】|";
  if (o.KugiriOther && !o.KugiriOtherText.empty()) h += o.KugiriOtherText + u"|";
  // Every piece above ends in "|"; the last one is removed, as it would leave an empty alternative
  // that matches everywhere.
  if (!h.empty()) h.pop_back();
  return h;
}

HeadingSearch FindSplitHeadings(const std::u16string& text, const std::u16string& headings) {
  HeadingSearch found;
  if (headings.empty()) return found;
  found.PatternError = CRegex::CheckRegexSyntax(headings);
  if (!found.PatternError.empty()) return found;
  CRegex re;
  const std::int64_t n = re.ExecuteGlobalRaw(headings, text);
  // Leaves Starts empty, so a partial result never reaches the caller.
  if (re.SearchAborted()) {
    found.Stopped = true;
    return found;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    if (re.MatchLength(i) > 0) found.Starts.push_back(re.MatchFirstIndex(i));
  }
  return found;
}

std::vector<std::u16string> SplitAtHeadings(const std::u16string& text,
                                            const std::vector<std::int64_t>& starts) {
  std::vector<std::u16string> parts;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    // Starts 5 and 12 in a text of 20 units give the parts 0 to 12 and 12 to 20.
    const std::size_t from = k == 0 ? 0 : static_cast<std::size_t>(starts[k]);
    const std::size_t to = k + 1 < starts.size() ? static_cast<std::size_t>(starts[k + 1]) : text.size();
    parts.push_back(text.substr(from, to - from));
  }
  return parts;
}

std::u16string PartTitle(const std::u16string& part) {
  std::u16string title = part.substr(0, part.find_first_of(u"\r\f\t"));
  constexpr std::size_t kLimit = 30;
  if (title.size() <= kLimit) return title;
  std::size_t keep = kLimit - 1;
  // Looks at the last unit to be kept, index 28. A high surrogate there has its partner at 29, so
  // 28 units are kept instead of 29.
  if (title[keep - 1] >= 0xD800 && title[keep - 1] <= 0xDBFF) --keep;
  return title.substr(0, keep) + u"・・・";
}
