#include "recognition/ede/EdeQuantityTail.h"

#include <algorithm>
#include <vector>

#include "foundation/regex/PatternShape.h"
#include "foundation/strings/StringOps.h"

EdeQuantityTail::EdeQuantityTail(const std::u16string& unitPattern) : literal_(unitPattern) {
  const std::optional<LineStartClassRun> shape = LineStartClassRunShape(unitPattern);
  if (!shape || !CRegex::CheckRegexSyntax(unitPattern).empty()) return;
  rest_.emplace(shape->rest);
  charClass_.emplace(shape->charClass);
  if (!rest_->Compiled() || !charClass_->Compiled()) {
    rest_.reset();
    charClass_.reset();
    return;
  }
  if (const std::optional<MatchEnds> ends = MatchEndsShape(shape->rest)) {
    restFirst_.emplace(ends->first);
    if (!restFirst_->Compiled()) restFirst_.reset();
  }
}

bool EdeQuantityTail::RestMayBeginAt(CRegex& re, std::u16string_view text, std::int64_t q) {
  if (!restFirst_) return true;
  if (q >= static_cast<std::int64_t>(text.size())) return false;  // the rest is never empty
  const char16_t c = text[static_cast<std::size_t>(q)];
  return (c >= 0xD800 && c <= 0xDFFF) || restFirst_->MatchLengthAt(re, text, q) > 0;
}

std::int64_t EdeQuantityTail::Literally(const std::u16string& text, std::int64_t n,
                                        const std::u16string& following, CRegex& re) {
  for (std::int64_t k = n; k >= 1; --k) {
    if (re.Test(literal_, Right(text, static_cast<std::uint64_t>(k)) + following)) return k;
  }
  return 0;
}

std::int64_t EdeQuantityTail::Longest(const std::u16string& text, std::int64_t n, const std::u16string& following,
                                      CRegex& re) {
  if (n < 1) return 0;
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  const std::int64_t first = std::max<std::int64_t>(0, size - n);  // where the longest tail begins
  const std::u16string joined = text + following;
  if (!rest_ || joined.find(u'\0', static_cast<std::size_t>(first)) != std::u16string::npos) {
    return Literally(text, n, following, re);
  }

  // Every text asked about is a suffix of `joined` that begins at some j in
  // [first, size). From a position p, "[class]+rest" matches when a chain of
  // class characters from p reaches a position where the rest matches:
  // runs(p) tells that. Which positions the chain visits (a surrogate pair
  // is one character) is the library's answer; each position's answers are
  // asked once, and only where a chain from an asked position reaches.
  const std::int64_t end = static_cast<std::int64_t>(joined.size());
  const std::size_t count = static_cast<std::size_t>(end - first + 1);
  std::vector<signed char> restAt(count, -1);  // -1 not asked yet, 0 no, 1 yes
  std::vector<signed char> runs(count, -1);
  auto at = [first](std::int64_t q) { return static_cast<std::size_t>(q - first); };
  auto restMatches = [&](std::int64_t q) {
    signed char& r = restAt[at(q)];
    if (r < 0) r = RestMayBeginAt(re, joined, q) && re.MatchLengthAt(*rest_, joined, q) >= 0 ? 1 : 0;
    return r == 1;
  };
  std::vector<std::int64_t> chain;
  auto runsFrom = [&](std::int64_t p) {
    // Walk the chain of class characters to where it ends or meets a
    // position already known, then fill it in from its far end.
    chain.clear();
    std::int64_t q = p;
    while (q < end && runs[at(q)] < 0) {
      const std::int64_t w = charClass_->MatchLengthAt(re, joined, q);
      if (w <= 0 || q + w > end) {
        runs[at(q)] = 0;
        break;
      }
      chain.push_back(q);
      q += w;
    }
    bool known = q < end && runs[at(q)] == 1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      known = restMatches(q) || known;
      runs[at(*it)] = known ? 1 : 0;
      q = *it;
    }
    return p < end && runs[at(p)] == 1;
  };
  // "^" also holds after every line feed: a match from the start of a later
  // line counts for every text that begins in front of it.
  std::int64_t lastLineMatch = -1;
  for (std::int64_t q = end; q > first; --q) {
    if (joined[static_cast<std::size_t>(q - 1)] == u'\n' && runsFrom(q)) {
      lastLineMatch = q;
      break;
    }
  }
  // The first text asked about begins at `first` even when `text` is empty.
  for (std::int64_t j = first; j < size || j == first; ++j) {
    if (lastLineMatch > j || runsFrom(j)) return j == first ? n : size - j;
  }
  return 0;
}

std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n, const std::u16string& following,
                                    const std::u16string& unitPattern) {
  EdeQuantityTail tail(unitPattern);
  CRegex re;
  return tail.Longest(text, n, following, re);
}
