/*
 * Collects the underline and italic tags of an HTML text in one pass, then tells by binary search
 * which of them are open at a position. The constructor fills, for each letter, one list of
 * opening and one of closing start offsets. OpenAt cuts the position to the text length and
 * compares the last opening and closing tags that end by then. Queries change nothing, so they may
 * come in any order.
 */
#include "output/text/DecorationTagIndex.h"

#include <algorithm>

namespace {

char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Start of the last occurrence that ends within `limit`, or -1.
std::int64_t LastEndingWithin(const std::vector<std::size_t>& starts, std::size_t tagSize,
                              std::size_t limit) {
  // Keeps the unsigned subtraction below from wrapping.
  if (limit < tagSize) return -1;
  // A tag fits when its start is at most limit - tagSize, and the entry before the upper bound is
  // the last such start: "<u>" at 0 is found for limit 3, not for 2.
  const auto it = std::upper_bound(starts.begin(), starts.end(), limit - tagSize);
  return it == starts.begin() ? -1 : static_cast<std::int64_t>(*(it - 1));
}

}  // namespace

DecorationTagIndex::DecorationTagIndex(std::u16string_view text) : size_(text.size()) {
  // Every tag of interest starts with "<" and is "<u>", "</u>", "<i>" or "</i>".
  for (std::size_t at = text.find(u'<'); at != std::u16string_view::npos; at = text.find(u'<', at + 1)) {
    const bool slash = at + 1 < text.size() && text[at + 1] == u'/';
    const std::size_t letter = at + (slash ? 2 : 1);
    if (letter + 1 >= text.size() || text[letter + 1] != u'>') continue;
    const char16_t c = LowerAscii(text[letter]);
    Starts* starts = c == u'u' ? &underline_ : c == u'i' ? &italic_ : nullptr;
    // `find` moves forward, so each list stays ascending, as the binary search requires.
    if (starts) (slash ? starts->close : starts->open).push_back(at);
  }
}

bool DecorationTagIndex::IsOpen(const Starts& starts, std::size_t openSize, std::size_t closeSize,
                                std::size_t limit) {
  const std::int64_t open = LastEndingWithin(starts.open, openSize, limit);
  if (open < 0) return false;
  // With no closing tag the right side is -1, below any start, so the tag counts as open.
  return open > LastEndingWithin(starts.close, closeSize, limit);
}

std::u16string DecorationTagIndex::OpenAt(std::int64_t position) const {
  if (position <= 0) return {};
  const std::size_t limit =
      static_cast<std::uint64_t>(position) < size_ ? static_cast<std::size_t>(position) : size_;
  std::u16string tags;
  if (IsOpen(underline_, 3, 4, limit)) tags += u"<U>";
  if (IsOpen(italic_, 3, 4, limit)) tags += u"<I>";
  return tags;
}
