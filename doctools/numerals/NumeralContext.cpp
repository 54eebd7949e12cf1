// doctools/numerals/NumeralContext.cpp - the frame, citation numbers and the engine's certificate.
#include "doctools/numerals/NumeralContext.h"

#include <algorithm>

#include "foundation/strings/BstrTriple.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// Pads text with full-width spaces, then judges a number in it by its surroundings:
// StandsAsCitation checks fixed neighbouring characters, while IsCertifiedNumeral passes a window
// on each side to EdeDetect. Both take positions in the framed text, so source index i is i +
// kNumeralFrame.
constexpr char16_t kFrameSpace = u'\u3000';

// A start past the end gives an empty view, where substr could throw.
std::u16string_view Cut(const std::u16string& text, std::size_t pos, std::size_t len) {
  if (pos >= text.size()) return {};
  return std::u16string_view(text).substr(pos, len);
}

}  // namespace

std::u16string FrameNumeralText(std::u16string_view source) {
  std::u16string framed;
  framed.reserve(source.size() + 2 * kNumeralFrame);
  framed.append(kNumeralFrame, kFrameSpace);
  framed.append(source);
  framed.append(kNumeralFrame, kFrameSpace);
  return framed;
}

bool StandsAsCitation(const std::u16string& framed, std::size_t pos, std::size_t len) {
  if (pos >= 3 && Cut(framed, pos - 3, 3) == u"請求項") return true;
  if (pos >= 1) {
    const char16_t before = framed[pos - 1];
    if (before == u'【' || before == u'０' || before == u'図') return true;
  }
  // The bound check lets a number at the very end of the text simply fail the test.
  return pos + len < framed.size() && framed[pos + len] == u'】';
}

bool IsCertifiedNumeral(const EdePatternSet& patterns, const std::u16string& framed, std::size_t pos,
                        std::u16string_view numeral, std::size_t afterPos) {
  // Stops at 0 because the unsigned subtraction would otherwise wrap.
  const std::size_t from = pos >= kNumeralWindowBefore ? pos - kNumeralWindowBefore : 0;
  std::u16string before(Cut(framed, from, pos - from));
  before.append(numeral);
  const std::u16string after(Cut(framed, afterPos, kNumeralWindowAfter));
  BstrTriple result;
  EdeDetect(patterns, result, before, static_cast<std::int64_t>(numeral.size()), after, false);
  return !result.First.empty() && !result.Second.empty();
}
