// fuzz/NumeralTableSplitFuzz.cpp - the text of the simple numeral table and its split at the user's headings.
//
// Fields: 0 the document text, 1 the user's headings (KugiriOtherText as the
// settings file holds it), 2 choices (first byte, bit 0: split; bit 1: at
// 【書類名】; bit 2: at the embodiment headings; bit 3: at the user's headings).
// Masks the cited numbers, builds the heading alternation, searches it and
// splits, and checks what the pieces promise: masking never lengthens the
// text, line breaks leave no form feed, tab or vertical tab, a search is
// either refused (pattern error or stopped) with no start or gives ascending
// starts inside the text, the parts put back together are the text, and each
// part's title is its first line or at most 29 code units + "・・・" without a
// surrogate pair cut in two.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "numeraltable/TableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string document = in.Text(0);
  const std::string_view choices = in.Bytes(2);
  const unsigned bits = choices.empty() ? 0xF : static_cast<unsigned char>(choices[0]);
  NumeralTableOptions options;
  options.Kugiri = (bits & 1) != 0;
  options.KugiriShoruimei = (bits & 2) != 0;
  options.KugiriJissikeitai = (bits & 4) != 0;
  options.KugiriOther = (bits & 8) != 0;
  options.KugiriOtherText = in.Text(1);

  std::u16string text = MaskCitedNumbers(document);
  fuzzing::Check(text.size() <= document.size(), "masking never lengthens the text");
  const HeadingSearch found = FindSplitHeadings(text, SplitHeadingPattern(options));
  if (!found.PatternError.empty() || found.Stopped) {
    fuzzing::Check(found.Starts.empty(), "a refused search gives no start");
    return 0;
  }
  std::int64_t previous = -1;
  for (std::int64_t s : found.Starts) {
    fuzzing::Check(s > previous && s < static_cast<std::int64_t>(text.size()), "starts ascend inside the text");
    previous = s;
  }
  std::u16string joined;
  for (const std::u16string& part : SplitAtHeadings(text, found.Starts)) {
    joined += part;
    const std::u16string title = PartTitle(part);
    const std::u16string line = part.substr(0, part.find_first_of(u"\r\f\t"));
    if (line.size() <= 30) {
      fuzzing::Check(title == line, "a short first line is the title");
    } else {
      const std::u16string kept = title.substr(0, title.size() - 3);
      fuzzing::Check(title.ends_with(u"・・・") && (kept.size() == 29 || kept.size() == 28) &&
                         line.starts_with(kept),
                     "a long first line is cut to 29 code units and marked");
      // A lone high surrogate already in the text may end the title; a pair
      // is never cut in two.
      const bool high = kept.back() >= 0xD800 && kept.back() <= 0xDBFF;
      const bool low = line[kept.size()] >= 0xDC00 && line[kept.size()] <= 0xDFFF;
      fuzzing::Check(!(high && low), "a title never ends in half a surrogate pair");
    }
    std::u16string body = part;
    BreaksToParagraphMarks(body);
    fuzzing::Check(body.size() == part.size() && body.find_first_of(u"\f\t\v") == std::u16string::npos,
                   "line breaks become paragraph marks one for one");
  }
  fuzzing::Check(found.Starts.empty() || joined == text, "the parts put back together are the text");
  return 0;
}
