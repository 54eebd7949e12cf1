// fuzz/NumeralSlideFuzz.cpp - the numerals of a document as the slide tools read them, and the range dialog's texts.
//
// Fields: 0 the document text; 1, 2, 3 the from, to and increment texts as
// typed into dialog 220 (cut to the 4, 4 and 5 characters its edits hold);
// 4 choices (first byte, bit 0: all numbers; bit 1: marking; bit 2: numeral
// wording; bit 3: selection only); 5 the number string of a numbered-item run.
//
// Finds the numerals as the slide replacement does (numeral groups of the
// framed text, citation numbers dropped, the element-name engine's verdict,
// groups split into single numerals) and checks what the pass relies on:
// every numeral stands at its position in the source, inside it; a value is
// read only from a leading digit run of at most 18 digits; the slide keeps
// the rest of the numeral and its width and moves the value by the
// increment; the classes follow the range. Then builds the preview and the
// confirmation of the typed texts: a refused preview disables OK, an
// accepted range preview has one line per number.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "doctools/numerals/NumeralContext.h"
#include "doctools/numerals/NumeralTexts.h"
#include "doctools/numerals/RangeDialogTexts.h"
#include "doctools/numerals/SlideAndMark.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "fuzz/FuzzInput.h"
#include "recognition/ede/EdeFugouGroups.h"
#include "recognition/ede/EdePatternLoading.h"
#include "recognition/patterns/MPattern.h"

namespace {

struct Prepared {
  EdePatternSet patterns;
  std::u16string single;  // FugouMatchPtn
};

const Prepared& Patterns() {
  static const Prepared p = [] {
    CMPattern pattern;
    ApplyEdePrm(pattern, u"", u"", u"", u"", u"");
    pattern.PatternInit();
    Prepared out;
    LoadPatternsFromMPattern(pattern, out.patterns);
    out.single = pattern.get_FugouMatchPtn();
    return out;
  }();
  return p;
}

std::vector<NumText> FindNumerals(const std::u16string& source) {
  const Prepared& p = Patterns();
  const std::u16string framed = FrameNumeralText(source);
  const MatchRecList hits = EdeFindFugouGroupsForward(p.patterns, framed);
  std::vector<NumText> out;
  for (std::int64_t i = 0; i < hits.Count(); ++i) {
    const MatchRec& hit = hits.ItemAt(i);
    fuzzing::Check(hit.Begin >= 0 && hit.End > 0 &&
                       static_cast<std::size_t>(hit.Begin + hit.End) <= framed.size(),
                   "a hit lies inside the framed text");
    const auto pos = static_cast<std::size_t>(hit.Begin);
    if (StandsAsCitation(framed, pos, hit.Text.size())) continue;
    if (!IsCertifiedNumeral(p.patterns, framed, pos, hit.Text, pos + hit.Text.size())) continue;
    const MatchRecList parts = SplitNumeralGroup(hit, p.single);
    for (std::int64_t j = 0; j < parts.Count(); ++j) {
      const MatchRec& part = parts.ItemAt(j);
      fuzzing::Check(part.Begin >= hit.Begin && part.Begin + part.End <= hit.Begin + hit.End,
                     "a single numeral lies inside its group");
      NumText n;
      n.Set(part.Begin - static_cast<std::int64_t>(kNumeralFrame), part.Text);
      out.push_back(std::move(n));
    }
  }
  return out;
}

void CheckNumeral(const std::u16string& source, const NumText& n, const SlideChoice& choice) {
  const auto len = static_cast<std::int64_t>(n.Text.size());
  // A numeral inside the frame's spaces would move the caret outside the source.
  fuzzing::Check(n.Value >= 0 && n.Value + len <= static_cast<std::int64_t>(source.size()),
                 "a numeral lies inside the source");
  fuzzing::Check(source.compare(static_cast<std::size_t>(n.Value), n.Text.size(), n.Text) == 0,
                 "a numeral is the source's text at its position");

  const std::u16string digits = NumeralLeadingDigits(n.Text);
  const std::optional<std::int64_t> value = NumeralValue(n.Text);
  fuzzing::Check(value.has_value() == (!digits.empty() && digits.size() <= kMaxNumeralDigits),
                 "a value is read from 1 to 18 leading digits");

  const std::u16string slid = SlideNumeralText(n.Text, true, 0, 0, choice.Increment);
  if (!value) {
    fuzzing::Check(slid == n.Text, "a numeral without a value is left as it stands");
  } else {
    const std::u16string rest = n.Text.substr(digits.size());
    fuzzing::Check(slid.size() >= rest.size() && slid.compare(slid.size() - rest.size(), rest.size(), rest) == 0,
                   "the slide keeps what follows the number");
    const std::u16string number = slid.substr(0, slid.size() - rest.size());
    const bool fullWidth = ZenToHan(n.Text.substr(0, 1)) != n.Text.substr(0, 1);
    fuzzing::Check(ZenToHan(number) == IntToStrSigned(*value + choice.Increment),
                   "the slide moves the value by the increment");
    fuzzing::Check((ZenToHan(number) != number) == fullWidth, "the first character decides the width");
  }

  const SlideClass c = ClassifyNumber(value, choice);
  const bool inRange = value && (choice.AllNumbers || (*value >= choice.From && *value <= choice.To));
  fuzzing::Check((c == SlideClass::None) == !value, "a number without a value is in no list");
  fuzzing::Check((c == SlideClass::InRange) == inRange, "a number is in range exactly when it lies in from..to");
  fuzzing::Check(c != SlideClass::Conflict || choice.Increment != 0, "without a move nothing conflicts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string source = in.Text(0);
  const unsigned choices = in.Byte(4);

  RangeTexts texts;
  texts.AllNumbers = (choices & 1) != 0;
  texts.From = in.Text(1).substr(0, 4);
  texts.To = in.Text(2).substr(0, 4);
  texts.Increment = in.Text(3).substr(0, 5);
  RangeDialogWording wording;
  wording.MarkMode = (choices & 2) != 0;
  wording.NumeralMode = (choices & 4) != 0;
  wording.SelectionOnly = (choices & 8) != 0;
  if (!wording.NumeralMode) wording.Target = in.Text(5);

  const RangePreview preview = BuildRangePreview(wording, texts);
  const bool plainTarget = wording.Target.find(u'\n') == std::u16string::npos;
  SlideChoice choice;
  choice.AllNumbers = texts.AllNumbers;
  if (preview.Ok) {
    choice.Increment = wording.MarkMode ? 0 : StrToInt64Signed(texts.Increment, 0);
    fuzzing::Check(wording.MarkMode || (choice.Increment != 0 && choice.Increment >= -1000 && choice.Increment <= 1000),
                   "an accepted increment is -1000..1000 and not 0");
    if (!texts.AllNumbers) {
      choice.From = StrToInt(texts.From);
      choice.To = StrToInt(texts.To);
      fuzzing::Check(choice.From >= 1 && choice.To >= 1, "an accepted range starts at 1 or more");
      const auto lines = static_cast<std::int64_t>(std::count(preview.Text.begin(), preview.Text.end(), u'\n'));
      // The heading holds two line breaks; the numbers' lines are separated by one.
      const std::int64_t expected = 2 + (choice.From <= choice.To ? choice.To - choice.From : 0);
      fuzzing::Check(!plainTarget || lines == expected, "a range preview has one line per number");
    }
    (void)BuildReplaceConfirmation(wording, RangeChoice{choice.AllNumbers, choice.From, choice.To, choice.Increment});
  } else {
    fuzzing::Check(preview.Text.rfind(u"（!）", 0) == 0, "a refused preview says what is wrong");
    choice.Increment = 5;
  }

  for (const NumText& n : FindNumerals(source)) CheckNumeral(source, n, choice);
  return 0;
}
