#include "recognition/ede/EdeQuantityTail.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"

namespace {

std::int64_t Literally(const std::u16string& text, std::int64_t n, const std::u16string& following,
                       const std::u16string& unitPattern) {
  CRegex re;
  for (std::int64_t k = n; k >= 1; --k) {
    if (re.TestRaw(unitPattern, Right(text, static_cast<std::uint64_t>(k)) + following)) return k;
  }
  return 0;
}

}  // namespace

std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n,
                                    const std::u16string& following,
                                    const std::u16string& unitPattern) {
  if (n < 1) return 0;
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  const std::int64_t first = std::max<std::int64_t>(0, size - n);  // where the longest tail begins
  const std::optional<LineStartClassRun> shape = LineStartClassRunShape(unitPattern);
  const std::u16string joined = text + following;
  if (!shape || joined.find(u'\0', static_cast<std::size_t>(first)) != std::u16string::npos ||
      !CRegex::CheckRegexSyntax(unitPattern).empty()) {
    return Literally(text, n, following, unitPattern);
  }
  // Both parts compiled once: the loop below asks them at every position.
  const PreparedPattern restPattern(shape->rest), classPattern(shape->charClass);
  if (!classPattern.Compiled() || !restPattern.Compiled()) return Literally(text, n, following, unitPattern);

  // Every text asked about is a suffix of `joined` that begins at some j in
  // [first, size). From a position p, "[class]+rest" matches when a chain of
  // class characters from p reaches a position where the rest matches:
  // runs[p] records that, filled from the end. Which positions the chain
  // visits (a surrogate pair is one character) is the library's answer.
  CRegex re;
  const std::int64_t end = static_cast<std::int64_t>(joined.size());
  const std::size_t count = static_cast<std::size_t>(end - first + 1);
  std::vector<signed char> restAt(count, -1);  // -1 not asked yet, 0 no, 1 yes
  auto restMatches = [&](std::int64_t q) {
    signed char& r = restAt[static_cast<std::size_t>(q - first)];
    if (r < 0) r = re.MatchLengthAt(restPattern, joined, q) >= 0 ? 1 : 0;
    return r == 1;
  };
  std::vector<bool> runs(count, false);
  for (std::int64_t p = end - 1; p >= first; --p) {
    const std::int64_t w = re.MatchLengthAt(classPattern, joined, p);
    if (w <= 0 || p + w > end) continue;
    runs[static_cast<std::size_t>(p - first)] =
        restMatches(p + w) || runs[static_cast<std::size_t>(p + w - first)];
  }
  // "^" also holds after every line feed: a match from the start of a later
  // line counts for every text that begins in front of it.
  std::int64_t lastLineMatch = -1;
  for (std::int64_t q = end; q > first; --q) {
    if (joined[static_cast<std::size_t>(q - 1)] == u'\n' && runs[static_cast<std::size_t>(q - first)]) {
      lastLineMatch = q;
      break;
    }
  }
  // The first text asked about begins at `first` even when `text` is empty.
  for (std::int64_t j = first; j < size || j == first; ++j) {
    if (runs[static_cast<std::size_t>(j - first)] || lastLineMatch > j) return j == first ? n : size - j;
  }
  return 0;
}
