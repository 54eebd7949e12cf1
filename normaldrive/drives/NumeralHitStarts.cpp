// normaldrive/drives/NumeralHitStarts.cpp - where the hits of the numeral drive's search pattern can begin.
#include "normaldrive/drives/NumeralHitStarts.h"

#include <algorithm>

#include "foundation/regex/PatternShape.h"
#include "normaldrive/search/WidthVariantPattern.h"

namespace {

// True when "[" + inside + "]" reads as one character class and nothing else.
bool OneClass(const std::u16string& inside) {
  const auto shape = BoundedLengthShape(u"[" + inside + u"]");
  return shape && shape->maxUnits == 2 && !shape->topLevelBar && inside.find(u'\0') == std::u16string::npos;
}

// Adds the positions from `before` units in front of each of `at` up to it.
void AddWindows(const std::vector<std::int64_t>& at, std::size_t before, std::vector<std::int64_t>& out) {
  for (const std::int64_t p : at)
    for (std::int64_t s = std::max<std::int64_t>(0, p - static_cast<std::int64_t>(before)); s <= p; ++s)
      out.push_back(s);
}

}  // namespace

NumeralHitStarts::NumeralHitStarts(std::u16string_view notFugouButElm, std::u16string_view notElm2,
                                   std::u16string_view charClass, std::u16string_view numeral,
                                   std::u16string source)
    : finder_(std::move(source)) {
  const auto abbreviation = BoundedLengthShape(notFugouButElm);
  const auto inFront = BoundedLengthShape(notElm2);
  const std::u16string chars(charClass);
  if (numeral.empty() || !abbreviation || !inFront || inFront->topLevelBar || !OneClass(u"^" + chars) ||
      !OneClass(chars))
    return;
  // Patterns end at their first U+0000: a part cut there is not the part read.
  if (notFugouButElm.find(u'\0') != std::u16string_view::npos ||
      notElm2.find(u'\0') != std::u16string_view::npos)
    return;
  numerals_ = WidthVariants(numeral);
  beforeNumeral_ = std::max<std::size_t>(abbreviation->maxUnits, 2);  // [^C] may be a surrogate pair
  beforeFound_ = inFront->maxUnits;
  usable_ = true;
}

std::vector<std::int64_t> NumeralHitStarts::Starts(const std::vector<std::u16string>& found,
                                                   std::size_t limit) {
  std::vector<std::int64_t> out;
  AddWindows(finder_.Starts(numerals_, limit), beforeNumeral_, out);
  if (!found.empty()) AddWindows(finder_.Starts(found, limit), beforeFound_, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}
